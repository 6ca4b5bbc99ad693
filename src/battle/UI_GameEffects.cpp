#include "battle/UI_Game.h"

void UI_Game::addGameNum(engine::Vec3, int, int) {}
void UI_Game::addGameBigNum(engine::Vec3, int) {}
void UI_Game::addDead(EnemyGame&, float) {}
void UI_Game::addDanBomb(engine::Vec3, int, float) {}
void UI_Game::addShowJsHand(int) {}
void UI_Game::addSpsHand(engine::Vec3, int) {}
void UI_Game::dealBossHp(EnemyGame&) {}
void UI_Game::addJiaxueNum() {}
void UI_Game::dealWin() {}
