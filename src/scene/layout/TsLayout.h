#pragma once

class UI_TS;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The message box: a paper scroll with its text and the button that closes it, over a veil that keeps
// the screens below from being pressed while it is open.
class TsLayout {
public:
    static UI_TS* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
