/*
 * Opens a battle in the headless game and drives it in fixed physics steps. startBattle comes
 * first: game(), hero() and the helpers built on them throw std::logic_error when there is nothing
 * to return, so a test stops there instead of following a null pointer.
 */
#include "unit/support/BattleHarness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/App.h"
#include "engine/Time.h"

void BattleHarness::startBattle(int fightIndex, bool debug) {
    // Booting resets the statics of App, so the fight index is set only afterwards.
    if (!App::Instance()) boot();
    App::set_first_game(1);
    App::game_fight_index = fightIndex;
    app().is_debug = debug;
    app().startGame();
    frame();
}

UI_Game& BattleHarness::game() {
    UI_Game* game = UI_Game::Instance();
    if (!game) throw std::logic_error("BattleHarness: no UI_Game is registered");
    return *game;
}

SpRole& BattleHarness::hero() {
    SpRole* role = game().sp_role.get();
    if (!role) throw std::logic_error("BattleHarness: the battle has no hero");
    return *role;
}

void BattleHarness::steps(int count) {
    frames(count, engine::Time::kFixedDeltaTime);
}

void BattleHarness::seconds(float seconds) {
    // Rounded because a float quotient can fall just short of a whole number, and cutting it off
    // would lose a step.
    steps(static_cast<int>(std::lround(seconds / engine::Time::kFixedDeltaTime)));
}

EnemyGame& BattleHarness::spawnEnemy(int index, engine::Vec3 pos) {
    engine::GameObject& layer = *game().sp_layer;
    const size_t before = layer.childCount();
    game().addGameEnemy(index, pos);
    // Exactly one new child is required, because the enemy is then taken as the last one.
    if (layer.childCount() != before + 1) throw std::logic_error("BattleHarness: addGameEnemy made no enemy");
    EnemyGame* enemy = layer.child(layer.childCount() - 1)->getComponent<EnemyGame>();
    if (!enemy) throw std::logic_error("BattleHarness: the new enemy has no EnemyGame");
    return *enemy;
}

std::vector<engine::GameObject*> BattleHarness::tagged(const engine::GameObject& layer,
                                                       std::string_view tag) const {
    std::vector<engine::GameObject*> out;
    for (engine::GameObject* child : layer.children())
        if (child->activeSelf() && !child->isDestroyRequested() && child->compareTag(tag))
            out.push_back(child);
    return out;
}

void BattleHarness::placeHero(engine::Vec3 pos) {
    hero().gameObject().setPosition(pos);
}
