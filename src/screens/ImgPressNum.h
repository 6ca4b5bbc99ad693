#pragma once

#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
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
    // What init(t_num) shows, relative to the object's place (its parent's units).
    engine::Rect shapeOf(int t_num) const;
    // What it shows now, in its parent's units.
    engine::Rect bounds() const;
    // All that it covers from now until it has risen: a number placed clear of this never meets it.
    engine::Rect pathLeft() const;
    // The same for a number of `shape` (as shapeOf gives it) that starts rising at `at`.
    static engine::Rect pathFrom(engine::Vec2 at, const engine::Rect& shape);

private:
    static size_t digitsOf(int t_num);

    int shown_ = 0;
    float start_y_ = 0.0f;
};
