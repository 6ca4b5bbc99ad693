#pragma once

#include <string_view>
#include <vector>

#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "combat/SpRole.h"
#include "engine/Math.h"
#include "unit/support/GameHarness.h"

// The whole game booted headless with a battle opened, as the stage select opens one, and helpers to
// drive it in physics steps. Each frame() runs exactly one physics step.
class BattleHarness : public GameHarness {
public:
    using GameHarness::GameHarness;

    // Boots when not yet booted; marks the tutorial as seen; sets the fight index and the debug switch;
    // opens the battle (App::startGame) and runs one frame.
    void startBattle(int fightIndex = 0, bool debug = false);

    UI_Game& game();
    SpRole& hero();

    // `count` frames of one physics step each.
    void steps(int count);
    // As many steps as fit in `seconds` of battle time.
    void seconds(float seconds);

    // An enemy made at once, without its birth effect (UI_Game::addGameEnemy), found under sp_layer.
    EnemyGame& spawnEnemy(int index, engine::Vec3 pos);
    // Active direct children of `layer` with `tag`, in order.
    std::vector<engine::GameObject*> tagged(const engine::GameObject& layer, std::string_view tag) const;
    size_t count(const engine::GameObject& layer, std::string_view tag) const {
        return tagged(layer, tag).size();
    }
    void placeHero(engine::Vec3 pos);
};
