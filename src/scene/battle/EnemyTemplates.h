#pragma once

#include <array>

class UI_Game;

namespace engine {
class Scene;
}

namespace scene {

class BattleArt;

// The twelve enemy templates (kind + 3 x stage) and the four bosses (one per stage). What each stage
// fields, by the kind slot the spawner asks for (slots 0 and 1 come by the hundred in the mixed
// stream, slot 2 a handful a minute):
//
//   stage            slot 0          slot 1                   slot 2
//   0 bandits        walker 0        charger 1                shooter 2, shot 0 (cinnabar)
//   1 snow sect      walker 3        shooter 2, shot 2 (ice)  lurker 4, elite
//   2 temple monks   walker E6       charger 1                walker 5 leaving poison, elite
//   3 poison cult    walker E7       charger 1                shooter 2, shot 3 (poison), elite
//
// A sleeping lurker cannot be hit and a stage is won only when every enemy is dead, and an elite
// drops ten times the experience and books: both stay in the small stream.
// Every close fighter hurts by touch (boss_index 0; a shooter's variant 0 or 3 keeps its touch).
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
        {2, 2, false},
        {4, 0, true},  // snow sect
        {6, 0, false},
        {1, 0, false},
        {5, 0, true},  // temple monks
        {7, 0, false},
        {1, 0, false},
        {2, 3, true},  // poison cult
    }};

    static void build(engine::Scene& scene, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
