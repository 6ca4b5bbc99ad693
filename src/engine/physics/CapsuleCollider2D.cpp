/*
 * Builds a capsule from a box for the straight middle and a circle at each end, and asks for new
 * fixtures when a setting changes.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

#include "engine/physics/FixtureBuilder.h"

namespace engine {

void CapsuleCollider2D::setSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    shapeChanged();
}

void CapsuleCollider2D::buildShapes(FixtureBuilder& builder) const {
    bool vertical = direction_ == CapsuleDirection::Vertical;
    // Work along the capsule's own axis: `along` is the long one, `across` the diameter.
    float across = vertical ? size_.x : size_.y;
    float along = vertical ? size_.y : size_.x;
    Vec2 s = builder.scale();
    // Only the radius is scaled here; centres and corners go to the builder in local units. The
    // absolute value keeps it positive on a mirrored object.
    float radius = 0.5f * across * std::fabs(vertical ? s.x : s.y);
    Vec2 c = offset();
    float straight = along - across;
    // The default 0.5 by 1 leaves a straight part of 0.5, so the circles sit 0.25 either side of
    // the centre.
    if (straight <= 0.0f) {
        builder.circle(c, radius);
        return;
    }
    Vec2 axis = vertical ? Vec2{0.0f, 1.0f} : Vec2{1.0f, 0.0f};
    Vec2 side = vertical ? Vec2{1.0f, 0.0f} : Vec2{0.0f, 1.0f};
    Vec2 a = axis * (0.5f * straight);
    Vec2 b = side * (0.5f * across);
    Vec2 box[4] = {c - a - b, c - a + b, c + a + b, c + a - b};
    builder.polygon(box, 4);
    builder.circle(c + a, radius);
    builder.circle(c - a, radius);
}

}  // namespace engine
