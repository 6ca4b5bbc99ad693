#pragma once

#include <array>

class UI_Game;

namespace engine {
class Scene;
}

namespace scene {

class BattleArt;

// The twelve enemy templates (kind + 3 x stage) and the four bosses (one per stage). What each stage
// fields, by the kind slot the spawner asks for (0 footman, 1 heavy, 2 fights from afar):
//
//   stage            slot 0          slot 1                slot 2
//   0 bandits        walker 0        charger 1             shooter 2, shot 0 (cinnabar)
//   1 snow sect      walker 3        lurker 4, elite       shooter 2, shot 2 (ice)
//   2 temple monks   walker E6       charger 1, elite      walker 5 leaving poison
//   3 poison cult    walker E7       lurker 4, elite       shooter 2, shot 3 (poison)
//
// Every ordinary kind hurts by touch (boss_index 0; a shooter's variant 0 or 3 keeps its touch).
// Bosses are kind 10 with the stage as pattern: 0 giant hands, 1 growing poison, 2 rings of shots,
// 3 spinning blades.
class EnemyTemplates {
public:
    struct Kind {
        int enemy_index;
        int boss_index;
        bool is_jing_ying;
    };
    static constexpr std::array<Kind, 12> kKinds = {{
        {0, 0, false},
        {1, 0, false},
        {2, 0, false},  // bandits
        {3, 0, false},
        {4, 0, true},
        {2, 2, false},  // snow sect
        {6, 0, false},
        {1, 0, true},
        {5, 0, false},  // temple monks
        {7, 0, false},
        {4, 0, true},
        {2, 3, false},  // poison cult
    }};

    static void build(engine::Scene& scene, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
