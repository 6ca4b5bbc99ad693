/*
 * Hands a box to the builder as four corners in local units, in order around the outline, and asks
 * for new fixtures only when the size really changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/FixtureBuilder.h"

namespace engine {

void BoxCollider2D::setSize(Vec2 size) {
    if (size_ == size) return;
    size_ = size;
    shapeChanged();
}

void BoxCollider2D::buildShapes(FixtureBuilder& builder) const {
    Vec2 c = offset();
    Vec2 h = size_ * 0.5f;
    Vec2 corners[4] = {
        {c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
    builder.polygon(corners, 4);
}

}  // namespace engine
