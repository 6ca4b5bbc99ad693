#pragma once

class UI_Change;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The fade overlay: black over the whole screen, faded by its canvas group. While it shows it takes
// every press, so nothing is started twice in the middle of a transition.
class FadeLayout {
public:
    static UI_Change* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
