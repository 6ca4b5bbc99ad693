#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/render/Shape.h"

namespace scene {

// What the rasterizer fills: an engine shape, or a polygon kept with its edges ready so that its
// distance (asked for every pixel near an edge) takes one square root instead of one per edge.
class Outline {
public:
    // `exact`: the shape's distance is the true one (the engine's ellipse only estimates it).
    Outline(engine::Shape shape, bool exact = false)  // NOLINT: any shape is an outline
        : shape_(std::move(shape)), exact_(exact) {}
    // Even-odd filled; the last point joins the first.
    static Outline polygon(const std::vector<engine::Vec2>& points);

    // Signed distance in pixels: negative inside.
    float distance(engine::Vec2 p) const;
    engine::Rect bounds() const;
    // Whether the distance changes no faster than the point moves.
    bool exact() const { return exact_; }
    Outline moved(engine::Vec2 offset) const;

private:
    struct Edge {
        engine::Vec2 from;
        engine::Vec2 along;    // to the next point
        float inverseLength2;  // 1 / |along|^2, 0 for a point
    };

    Outline() : shape_(engine::Shape::circle({}, 0.0f)) {}

    engine::Shape shape_;  // unused by a polygon
    bool exact_ = true;
    std::vector<Edge> edges_;
    engine::Rect box_;
};

}  // namespace scene
