#pragma once

#include <vector>

#include "engine/Math.h"

class UI_Game;

namespace sim {

// What a bot and the report see of a battle after a frame: the hero, the enemies alive (direct
// children of sp_layer tagged "game_enemy"), the enemy shots (under bullet_layer) and the items lying
// on the ground (under hun_layer). Its lists keep their room from frame to frame.
class BattleView {
public:
    struct Enemy {
        engine::Vec2 pos;
        bool boss = false;
        bool asleep = false;  // a lurker that waits for the hero to come near
    };

    engine::Vec2 hero;
    std::vector<Enemy> enemies;
    std::vector<engine::Vec2> shots;
    std::vector<engine::Vec2> items;
    // The flying swords (skill 0) leave within the steps a turn of the stick takes to show in them.
    bool swords_due = false;

    void read(const UI_Game& game);

private:
    static bool swordsDue();
};

}  // namespace sim
