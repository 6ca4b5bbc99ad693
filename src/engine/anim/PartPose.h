#pragma once

#include "engine/Math.h"

namespace engine {

// Where one armature part is at one moment: its rest pose with the animation's tracks applied.
struct PartPose {
    Vec2 offset;
    float rotation = 0.0f;  // degrees
    Vec2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
    int frame = -1;  // index into the part's frames; outside them the rest sprite shows
};

}  // namespace engine
