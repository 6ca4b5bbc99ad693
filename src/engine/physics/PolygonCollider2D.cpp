/*
 * Keeps an outline and its convex split in step: setting the points recomputes the pieces before
 * shapeChanged() is called, and buildShapes() hands each piece to the builder shifted by the
 * current offset.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <array>

#include <box2d/b2_settings.h>

#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/FixtureBuilder.h"

namespace engine {

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    decomposeConvex(points_, b2_maxPolygonVertices, pieces_);
    shapeChanged();
}

std::vector<Vec2> PolygonCollider2D::worldPoints() const {
    std::vector<Vec2> out;
    out.reserve(points_.size());
    for (const Vec2& p : points_)
        out.push_back(gameObject().transformPoint(p + offset()).xy());
    return out;
}

void PolygonCollider2D::buildShapes(FixtureBuilder& builder) const {
    // One fixed buffer serves all pieces, as the split is given b2_maxPolygonVertices as its
    // limit.
    std::array<Vec2, b2_maxPolygonVertices> shifted;
    for (const auto& piece : pieces_) {
        for (size_t i = 0; i < piece.size(); ++i)
            shifted[i] = piece[i] + offset();
        builder.polygon(shifted.data(), piece.size());
    }
}

}  // namespace engine
