#include "skills/SkillManager.h"

void SkillManager::initGame() {}
void SkillManager::makeSkill() {}
bool SkillManager::isCanAdvance(int) const {
    return false;
}
std::shared_ptr<SkillAll> SkillManager::getSkillAtkData(int, int) const {
    return nullptr;
}
std::shared_ptr<SkillAll> SkillManager::getSkillBaseData(int, int) const {
    return nullptr;
}
void SkillManager::addGameSkillList(std::shared_ptr<SkillAll>) {}
SkillAll* SkillManager::getGameSkillByIndex(int) const {
    return nullptr;
}
