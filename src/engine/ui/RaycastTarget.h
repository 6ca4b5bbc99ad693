#pragma once

#include "engine/Math.h"

namespace engine {

// A UI part that can take the pointer: images, labels, sized buttons, scroll viewports, the joystick.
class RaycastTarget {
public:
    virtual ~RaycastTarget() = default;

    // The rect that takes the pointer, in its object's local units; empty when it takes none now.
    virtual Rect hitRect() const = 0;

    // A `size` rect placed so that `pivot` (0..1 from its bottom-left) sits at the local origin.
    static constexpr Rect rectAround(Vec2 size, Vec2 pivot) {
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    static constexpr bool isEmpty(const Rect& r) { return r.w <= 0.0f || r.h <= 0.0f; }
};

}  // namespace engine
