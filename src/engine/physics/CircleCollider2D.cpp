/*
 * Builds one circle from a local radius, scaled by the larger axis regardless of sign: 0.5 at
 * scale (-3, 2) becomes 1.5.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/FixtureBuilder.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
    if (radius_ == radius) return;
    radius_ = radius;
    shapeChanged();
}

void CircleCollider2D::buildShapes(FixtureBuilder& builder) const {
    Vec2 s = builder.scale();
    builder.circle(offset(), radius_ * std::max(std::fabs(s.x), std::fabs(s.y)));
}

}  // namespace engine
