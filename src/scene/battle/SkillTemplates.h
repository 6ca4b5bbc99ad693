#pragma once

class UI_Game;

namespace engine {
class Scene;
}

namespace scene {

class BattleArt;

// The templates of the hero's sword skills, each a dynamic body without drag with a trigger box on the
// hero's shot layer and its blade pointing along +x, the way the spawners push it at angle 0. Each is
// built by its skill's row in SkillArt.
class SkillTemplates {
public:
    // sp_bullet_atk0, a flying sword, BulletGame type 10; mass 1, so the push of 500 sends it at 10
    // units a second.
    static void sword(engine::Scene& scene, const BattleArt& art, UI_Game& game);
    // sp_bullet_atk1, a sword bolt, SpBulletAtk1; mass 1.25: 12.8 units a second under the volley's
    // push of 800, 16 under the split's 1000.
    static void bolt(engine::Scene& scene, const BattleArt& art, UI_Game& game);
    // sp_bullet_atk8, a golden sword of the ring that ends an invincibility, BulletGame type 0 (it cuts
    // through every enemy on its way); mass 1.6: 12.5 units a second under the push of 1000.
    static void ringSword(engine::Scene& scene, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
