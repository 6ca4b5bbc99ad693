#pragma once

class UI_LevelUp;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The hidden level-up screen over the whole battle display: a veil that takes every press, a title,
// and three choice cards side by side, each a button with the skill's icon, stars, name, description
// and awakening marker. Build it last on its canvas so that it lies over the rest of the display.
class LevelUpLayout {
public:
    static UI_LevelUp* build(UiKit& kit, engine::GameObject& canvas);
};

}  // namespace scene
