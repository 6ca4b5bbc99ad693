#include "battle/UI_Game.h"

void UI_Game::addBullet_enemy2(engine::Vec3, int, int) {}
void UI_Game::addBullet_boss2(engine::Vec3, int, float) {}
void UI_Game::addBullet_enemy5(engine::Vec3, int) {}
void UI_Game::addBullet_enemy12(engine::Vec3, int) {}
