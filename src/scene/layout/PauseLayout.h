#pragma once

class UI_Pause;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The pause screen: a paper scroll with the way back into the fight and the way out of it, over a
// veil that keeps the stopped battle from being pressed.
class PauseLayout {
public:
    static UI_Pause* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
