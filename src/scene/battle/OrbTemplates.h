#pragma once

class UI_Game;

namespace engine {
class Scene;
}

namespace scene {

class BattleArt;

// The templates of the roaming orbs and the orb's shot, all tagged "bullet" on the hero's shot layer,
// so that they meet the screen-edge walls and the enemies' bodies and the clean-up removes them; each
// skill's built by its row in SkillArt.
class OrbTemplates {
public:
    // sp_atk6, the shooting orb, SpAtk6: a dynamic body (a static wall meets no other kind) moved by its
    // behaviour, with a trigger circle that only the walls matter to; and sp_bullet_atk6, its needle,
    // BulletGame type 10 spent on its first enemy; mass 3, so the push of 1200 sends it at 8 units a
    // second, slow enough to be seen.
    static void shooting(engine::Scene& scene, const BattleArt& art, UI_Game& game);
    // sp_atk9, the touching orb, SpAtk9; as the shooting orb, its trigger circle the wheel's size.
    static void touching(engine::Scene& scene, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
