#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/anim/Keyframe.h"

namespace engine {

// What one animation does to one part, relative to the part's rest pose. Empty tracks leave the rest
// value alone.
struct PartTrack {
    int part = 0;                           // index in ArmatureData
    std::vector<Keyframe<Vec2>> offset;     // armature units, added to the rest offset
    std::vector<Keyframe<float>> rotation;  // degrees counter-clockwise, added to the rest rotation
    std::vector<Keyframe<Vec2>> scale;      // multiplies the rest scale
    std::vector<Keyframe<float>> alpha;     // 0..1, replaces the rest opacity of 1
    std::vector<Keyframe<int>> sprite;      // index into the part's frames; always stepped
};

}  // namespace engine
