#pragma once

class UI_Game;

namespace engine {
class Scene;
}

namespace scene {

class BattleArt;

// The enemies' projectile templates. Each is a light dynamic body (mass 1, so the spawner's push of
// 300 sends it at 6 units a second) with a trigger circle, a BulletGame of its type and its picture
// pointing up in img_bullet:
//
//   enemy_bullet2   102  a cinnabar dart       enemy_bullet12  112  a poison cloud left on the ground
//   enemy_bullet22  102  an ice dart           enemy_bullet5   105  an amber miasma left on the ground
//   enemy_bullet32  102  a poison dart         boss_bullet2    110  the boss's golden wheel
class ShotTemplates {
public:
    static void build(engine::Scene& scene, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
