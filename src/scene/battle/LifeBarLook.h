#pragma once

#include "engine/Behaviour.h"
#include "engine/Tracked.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace scene {

// An enemy's own life bar: thin and faint while the enemy is unhurt, so that a crowd does not turn into a
// cloud of red bars, and whole and clear once it is hurt. It sits on the bar's canvas and follows the
// fill of its bar, touching the canvas only when the fill crosses full.
class LifeBarLook final : public engine::BehaviourOf<LifeBarLook> {
public:
    static constexpr float kFullThickness = 0.4f;  // of the bar's height
    static constexpr float kFullAlpha = 0.35f;

    engine::Ref<engine::Image> fill;
    engine::Ref<engine::CanvasGroup> group;

    void onEnable() override;
    void update() override;
    // Whether the bar shows its unhurt look now.
    bool looksFull() const { return full_; }

private:
    void apply(bool full);

    bool full_ = false;
    bool known_ = false;
};

}  // namespace scene
