#include "battle/UI_Game.h"

// The hero's attack skills arrive with the level-up work; until then a learned skill fires nothing.
void UI_Game::addBullet_skill_atk0(SkillAll&, engine::Vec3, int, bool) {}
void UI_Game::addBullet_skill_atk1(SkillAll&, engine::Vec3, int, bool) {}
void UI_Game::addBullet_skill_atk1_tan(SkillAll&, engine::Vec3, float, int, bool, int, int) {}
void UI_Game::addBullet_skill_atk2(SkillAll&, engine::Vec3, int) {}
void UI_Game::addBullet_skill_atk5(SkillAll&) {}
void UI_Game::addBullet_skill_atk6(SkillAll&, engine::Vec3) {}
void UI_Game::addBullet_skill_atk8(SkillAll&) {}
void UI_Game::addBullet_skill_atk8_break(SkillAll&) {}
void UI_Game::addBullet_skill_atk9(SkillAll&, engine::Vec3) {}
void UI_Game::dealGameSkUI() {}
