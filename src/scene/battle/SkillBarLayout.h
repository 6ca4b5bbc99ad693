#pragma once

class UI_Game;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The battle's bar of owned skills from the safe area's left edge down from `top` (canvas units), and
// the entry template that the battle copies into it once for every owned skill.
class SkillBarLayout {
public:
    static void build(UiKit& kit, engine::GameObject& canvas, UI_Game& game, float top);
};

}  // namespace scene
