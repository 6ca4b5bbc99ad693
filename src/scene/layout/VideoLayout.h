#pragma once

class UI_Video;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The reward-video dialog: a paper card that says what the video gives, with a watch and a close
// button, over a veil that keeps the screen underneath from being pressed.
class VideoLayout {
public:
    static UI_Video* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
