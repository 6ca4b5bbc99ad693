#include "battle/UI_Game.h"

bool UI_Game::isEndless() const {
    return false;
}
void UI_Game::show() {
    gameObject().setActive(true);
}
void UI_Game::physicsStep() {}
void UI_Game::cleanGame() {}
void UI_Game::dealUI() {}
std::string UI_Game::TimeToString(float) {
    return {};
}
void UI_Game::dealMoveWide() {}
void UI_Game::btnPause() {}
void UI_Game::roleRelive() {}
engine::GameObject* UI_Game::spawn(const engine::GameObject&, engine::GameObject&, engine::Vec3, float) {
    return nullptr;
}
void UI_Game::stepClock(float) {}
void UI_Game::stepSpawning(float) {}
void UI_Game::stepResult(float) {}
void UI_Game::destroyTagged(engine::GameObject&, std::initializer_list<std::string_view>) {}
