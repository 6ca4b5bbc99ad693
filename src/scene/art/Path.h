#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Shape.h"

namespace scene {

// A polygon by its corners, as the painter fills it by scanline.
using Outline = std::vector<engine::Vec2>;

// Point lists for curved outlines: curves sampled into polylines, and polylines widened into shapes.
class Path {
public:
    // `count` points from a to c, b pulling the curve.
    static std::vector<engine::Vec2> curve(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, int count);
    static std::vector<engine::Vec2> curve(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d,
                                           int count);
    // Degrees clockwise on screen from pointing right.
    static std::vector<engine::Vec2> arc(engine::Vec2 centre, engine::Vec2 radii, float fromDegrees,
                                         float toDegrees, int count);
    // The outline of the band around `spine` whose width at t (0 at the first point, 1 at the last) is
    // width(t).
    static std::vector<engine::Vec2> ribbon(const std::vector<engine::Vec2>& spine,
                                            const std::function<float(float)>& width);
    // `count` points at equal distances along a polyline, its ends included.
    static std::vector<engine::Vec2> evenly(const std::vector<engine::Vec2>& line, int count);
    static std::vector<engine::Vec2> joined(std::vector<engine::Vec2> a, const std::vector<engine::Vec2>& b);
};

}  // namespace scene
