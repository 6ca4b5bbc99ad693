#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// The number that floats up beside the hero on the cultivation screen, drawn with digit sprites; it
// rises and goes.
class ImgPressNum final : public engine::BehaviourOf<ImgPressNum> {
public:
    static constexpr float kRise = 80.0f;  // canvas units
    static constexpr float kRiseSeconds = 0.5f;

    std::array<engine::SpritePtr, 10> res_num;        // by digit value
    std::vector<engine::Ref<engine::Image>> img_num;  // filled from the left

    // Shows the digits of `t_num` (only digits: a minus sign has no sprite), as many as there are
    // images, then rises.
    void init(int t_num);
    void moveOver();
};
