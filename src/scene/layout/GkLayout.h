#pragma once

class UI_Gk;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The stage select over the menu: three big-stage cards (the campaign and the two endless battles,
// each with its lock) and the campaign's panel: the four small stages down the left, the selected
// stage's details and rewards in the middle, its boss and the fight button on the right.
class GkLayout {
public:
    static UI_Gk* build(UiKit& kit, engine::GameObject* parent);
};

}  // namespace scene
