#pragma once

class UI_BiGuan;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// The cultivation screen over the ink landscape: the hero seated in meditation before the halo of his
// inner art with the big round control to press under him and the bonus video beside it; on a paper
// scroll at the right the level, the five attributes with the next level's change, the awakenings and
// the experience bar.
class BiGuanLayout {
public:
    static UI_BiGuan* build(UiKit& kit, engine::GameObject* parent);
};

}  // namespace scene
