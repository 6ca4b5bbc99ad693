#pragma once

#include <box2d/b2_math.h>

#include "engine/Math.h"

namespace engine {

// Box2D lengths per world unit. Box2D's fixed margins (the 0.1 border of its fat boxes, the 0.005
// slop) are sized for bodies about a metre across, and our figures stand 0.6 units wide. At 2 a
// packed crowd has a sixth fewer contacts, but each walker leaves its fat box sooner and the broad
// phase re-inserts it more often: the step measured 12% slower. Kept at 1; the conversions stay so
// the trade can be measured again (bench/wuxia-bench.cpp mirrors the world through them too).
struct Box2DUnits {
    static constexpr float kPerWorldUnit = 1.0f;

    static constexpr float length(float world) { return world * kPerWorldUnit; }
    static b2Vec2 vec(Vec2 world) { return {world.x * kPerWorldUnit, world.y * kPerWorldUnit}; }
    static Vec2 toWorld(const b2Vec2& v) { return {v.x / kPerWorldUnit, v.y / kPerWorldUnit}; }
};

}  // namespace engine
