#pragma once

class UI_Game;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The battle's row of owned skills under the life and level bars, and the entry template that the
// battle copies into it once for every owned skill.
class SkillBarLayout {
public:
    static void build(UiKit& kit, engine::GameObject& canvas, UI_Game& game);
};

}  // namespace scene
