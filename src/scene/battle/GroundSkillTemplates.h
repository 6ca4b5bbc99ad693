#pragma once

class UI_Game;

namespace engine {
class Scene;
}

namespace scene {

class BattleArt;

// The templates of the hero's skills that strike the ground, both tagged "efx" for the clean-up, each
// built by its skill's row in SkillArt.
class GroundSkillTemplates {
public:
    // efx_atk2, a falling bomb, EfxAtk2: the bomb picture on sp_dan0 (drawn over the figures, as it
    // falls from the sky) and its mark on sp_dan1, 1.2 across at scale 1, on the ground.
    static void bomb(engine::Scene& scene, const BattleArt& art, UI_Game& game);
    // efx_atk5, a strike, EfxAtk5 with the armature's "chx", drawn with the effects.
    static void strike(engine::Scene& scene, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
