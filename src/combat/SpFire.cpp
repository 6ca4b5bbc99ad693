#include "combat/SpFire.h"

void SpFire::onTriggerStay(engine::Collider&) {}
