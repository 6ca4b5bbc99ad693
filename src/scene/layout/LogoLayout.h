#pragma once

class Logo;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The consent panel: a paper scroll with the terms and the two answers, over a veil that keeps the
// cover underneath from being pressed.
class LogoLayout {
public:
    static Logo* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
