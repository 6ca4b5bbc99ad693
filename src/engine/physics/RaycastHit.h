#pragma once

#include "engine/Math.h"

namespace engine {

class Collider;

// The closest collider a ray met.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0.0f;  // world units from the origin
};

}  // namespace engine
