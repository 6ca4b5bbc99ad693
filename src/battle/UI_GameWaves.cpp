#include "battle/UI_Game.h"

void UI_Game::dealBattleData(bool) {}
void UI_Game::dealBattleData_wujin(bool) {}
void UI_Game::CreateEnemy() {}
engine::Vec3 UI_Game::getRandomPosition() const {
    return {};
}
void UI_Game::addEnemyBorn(int, engine::Vec3) {}
void UI_Game::addGameEnemy(int, engine::Vec3) {}
void UI_Game::dealBigBo() {}
engine::Sequence UI_Game::AddBigBo(int) {
    co_return;
}
engine::Sequence UI_Game::showBigBo() {
    co_return;
}
