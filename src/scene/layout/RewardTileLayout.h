#pragma once

#include <string>

#include "engine/Math.h"

class ImgReward;

namespace engine {
class GameObject;
}

namespace scene {

class UiKit;

// A reward tile: a framed square with the item's picture (or a coin), four star marks and the name
// under it. The end screen, the stage select and the sign-in show their rewards in it.
class RewardTileLayout {
public:
    static constexpr engine::Vec2 kSize{240.0f, 300.0f};

    static ImgReward* build(UiKit& kit, engine::GameObject* parent, std::string name, engine::Vec2 at);
};

}  // namespace scene
