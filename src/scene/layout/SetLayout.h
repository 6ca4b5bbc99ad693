#pragma once

class UI_Set;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The settings panel: a row for the music's volume and one for the effects', each with a bar between
// a step down and a step up, and a close button.
class SetLayout {
public:
    static UI_Set* build(UiKit& kit, engine::GameObject* canvas);
};

}  // namespace scene
