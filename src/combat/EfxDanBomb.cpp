#include "combat/EfxDanBomb.h"

void EfxDanBomb::init() {}
void EfxDanBomb::onTriggerEnter(engine::Collider&) {}
void EfxDanBomb::animationComplete(const std::string&) {}
