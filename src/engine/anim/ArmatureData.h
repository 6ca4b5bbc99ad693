#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationData.h"
#include "engine/anim/ArmaturePart.h"
#include "engine/anim/PoseCache.h"

namespace engine {

// The parts and animations an Armature plays, built in code and shared by every copy.
class ArmatureData {
public:
    // Index of the new part. Its parent, if any, must already be there.
    int addPart(ArmaturePart part);
    size_t partCount() const { return parts_.size(); }
    const ArmaturePart& part(size_t index) const { return parts_[index]; }
    // -1 when there is none of that name.
    int findPart(std::string_view name) const;
    // The same bones and animations in other pictures: `skin` changes each part's sprite, frames and
    // pivot (a part left without a sprite is not drawn).
    ArmatureData reskinned(const std::function<void(ArmaturePart&)>& skin) const;
    // Part indices back to front.
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    // Replaces an animation of the same name.
    void addAnimation(AnimationData animation);
    size_t animationCount() const { return animations_.size(); }
    const AnimationData& animation(size_t index) const { return animations_[index]; }
    // -1 when there is none of that name.
    int findAnimation(std::string_view name) const;

    // Distance from the armature's origin (at scale 1) that no part's sprite passes in any pose of any
    // animation, for culling.
    float reach() const;
    // Poses that the armatures of this data share, on the drawing thread.
    PoseCache& poseCache() const { return poseCache_; }

private:
    float computeReach() const;

    std::vector<ArmaturePart> parts_;
    std::vector<int> drawOrder_;
    std::vector<AnimationData> animations_;
    mutable float reach_ = -1.0f;  // cached; -1 until asked after a change
    mutable PoseCache poseCache_;
};

}  // namespace engine
