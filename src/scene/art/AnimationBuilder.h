#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/anim/AnimationData.h"

namespace scene {

// Writes one armature animation compactly. Key times are fractions of the animation's length (0..1),
// so a motion can be retimed by its length alone; a looping motion ends on the pose it starts with.
class AnimationBuilder {
public:
    using Floats = std::vector<std::pair<float, float>>;
    using Points = std::vector<std::pair<float, engine::Vec2>>;

    AnimationBuilder(std::string name, float seconds, int playTimes);

    // Keys added from here on ease in and out of each pose (slow in, slow out) instead of moving
    // at an even pace.
    AnimationBuilder& eased(bool on);
    AnimationBuilder& rotate(int part, const Floats& keys);
    AnimationBuilder& move(int part, const Points& keys);
    AnimationBuilder& scale(int part, const Points& keys);
    AnimationBuilder& fade(int part, const Floats& keys);
    AnimationBuilder& frames(int part, const std::vector<std::pair<float, int>>& keys);

    const engine::AnimationData& data() const { return data_; }

private:
    template <class T>
    std::vector<engine::Keyframe<T>> keys(const std::vector<std::pair<float, T>>& keys) const;

    engine::AnimationData data_;
    bool eased_ = false;
};

}  // namespace scene
