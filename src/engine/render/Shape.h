#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

// An outline for the painter, as a signed distance in painter pixels (x right, y down): negative
// inside, zero on the edge. Distances give anti-aliased edges, strokes and soft falloffs alike.
class Shape {
public:
    static Shape circle(Vec2 centre, float radius);
    static Shape ellipse(Vec2 centre, Vec2 radii);
    static Shape ring(Vec2 centre, float innerRadius, float outerRadius);
    // `box` from its top-left corner; corners rounded by `cornerRadius` pixels.
    static Shape roundedRect(Rect box, float cornerRadius);
    static Shape rect(Rect box) { return roundedRect(box, 0.0f); }
    // Even-odd filled; the last point joins the first.
    static Shape polygon(std::vector<Vec2> points);
    // A line of `width` pixels with round caps.
    static Shape segment(Vec2 a, Vec2 b, float width);

    Shape moved(Vec2 offset) const;

    float distance(Vec2 p) const;
    // Box (from its top-left) around every point at distance <= 0.
    Rect bounds() const;
    // Whether the distance changes no faster than the point moves (the ellipse's is an estimate).
    bool exact() const { return kind_ != Kind::Ellipse; }

private:
    enum class Kind { Circle, Ellipse, Ring, RoundedRect, Polygon, Segment };
    // A polygon's side, kept ready: its distance is asked for every pixel near an edge.
    struct Edge {
        Vec2 from;
        Vec2 along;            // to the next corner
        float inverseLength2;  // 1 / |along|^2, 0 for a point
    };

    float polygonDistance(Vec2 p) const;

    Kind kind_ = Kind::Circle;
    Vec2 a_;          // centre, or first end of a segment
    Vec2 b_;          // radii, half-extents, or second end of a segment
    float r_ = 0.0f;  // radius, corner radius, half-width; for a ring the half-thickness
    std::vector<Vec2> points_;
    std::vector<Edge> edges_;
};

}  // namespace engine
