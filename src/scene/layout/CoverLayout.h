#pragma once

class UI_Cover;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The title screen: the landscape, the title plaque, start, and the sound switch in the corner.
class CoverLayout {
public:
    static UI_Cover* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
