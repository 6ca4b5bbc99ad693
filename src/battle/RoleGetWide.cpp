#include "battle/RoleGetWide.h"

void RoleGetWide::onTriggerEnter(engine::Collider&) {}
