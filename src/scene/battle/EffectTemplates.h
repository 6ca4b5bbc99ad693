#pragma once

class UI_Game;

namespace engine {
class Scene;
}

namespace scene {

class BattleArt;

// The templates of what a battle leaves on the ground and in the air besides enemies and shots: the
// item, the one-shot effects, the bomb blast, the two kinds of floating number, the giant hand and
// its warning mark, the charge arrow and the poison area of boss pattern 1.
class EffectTemplates {
public:
    static void build(engine::Scene& scene, const BattleArt& art, UI_Game& game);
};

}  // namespace scene
