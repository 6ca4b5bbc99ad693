#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Splits a simple polygon (either winding) into convex counter-clockwise pieces of at most
// `maxVertices` points each: ear clipping, then merging neighbours while they stay convex. Repeated and
// collinear points are dropped; a self-intersecting outline yields the pieces found before clipping
// got stuck.
void decomposeConvex(const std::vector<Vec2>& polygon, size_t maxVertices,
                     std::vector<std::vector<Vec2>>& pieces);

}  // namespace engine
