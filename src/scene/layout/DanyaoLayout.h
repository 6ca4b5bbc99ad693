#pragma once

class UI_Danyao;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The elixir screen on a paper scroll: the owned elixirs as a scrolling grid of framed tiles on the
// left with the video offer under it; on the right the five totals on a dark plate, where the previews'
// green and red read well, and the selected elixir's changes with the eat button.
class DanyaoLayout {
public:
    static UI_Danyao* build(UiKit& kit, engine::GameObject* parent);
};

}  // namespace scene
