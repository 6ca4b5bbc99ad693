#pragma once

class UI_End;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The result of a battle: a gold victory plaque or a grey defeat plaque over a paper scroll with the
// coins won, the stage's item reward, the five-times video button and OK, over a veil that keeps the
// battle underneath from being pressed.
class EndLayout {
public:
    static UI_End* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
