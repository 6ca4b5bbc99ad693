#include "battle/UI_Game.h"

void UI_Game::addItem(engine::Vec3, SpItem::ItemType) {}
void UI_Game::dealPullItem() {}
void UI_Game::dealExp(int, int) {}
engine::Sequence UI_Game::showLevelUp() {
    co_return;
}
