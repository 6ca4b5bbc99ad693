#pragma once

class UI_Teach;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The first battle's tutorial: a paper scroll with the four things a new player must know and the
// button that starts the fight, over a veil that keeps the battle's own buttons from being pressed.
class TeachLayout {
public:
    static UI_Teach* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
