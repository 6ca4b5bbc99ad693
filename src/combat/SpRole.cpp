#include "combat/SpRole.h"

void SpRole::init() {}
void SpRole::initGameSkill() {}
void SpRole::beAttack(int, int) {}
void SpRole::makeWuDi(float) {}
void SpRole::makeRelive() {}
void SpRole::makeJiaxue() {}
void SpRole::efxActOver(const std::string&) {}
void SpRole::turnLeft(bool) {}
void SpRole::makeEfxAct(int) {}
bool SpRole::isFacingLeft() const {
    return false;
}
void SpRole::physicsStep() {}
