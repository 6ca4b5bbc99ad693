#pragma once

class UI_Relive;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The revive offer: a paper scroll that offers a full-life revive for a video, or to give up, over a
// veil that keeps the stopped battle from being pressed.
class ReliveLayout {
public:
    static UI_Relive* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
