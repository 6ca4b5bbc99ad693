#pragma once

class UI_Sign;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The daily sign-in on a paper scroll: a column for each day, the free reward above the video
// reward, each tile with its day, its claim button under it and the seal of a reward taken.
class SignLayout {
public:
    static UI_Sign* build(UiKit& kit, engine::GameObject* parent);
};

}  // namespace scene
