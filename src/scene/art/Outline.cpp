/*
 * Answers distance and bounds queries for a shape held in one of two forms. A polygon of three or
 * more points gets an edge list and a box worked out in advance, and anything else is left to the
 * engine's shape. An empty edge list is what tells the queries which form they have.
 */
#include "scene/art/Outline.h"

#include <algorithm>
#include <cmath>

namespace scene {

using engine::Rect;
using engine::Vec2;

Outline Outline::polygon(const std::vector<Vec2>& points) {
    Outline o;
    if (points.size() < 3) {
        o.shape_ = engine::Shape::polygon(points);
        return o;
    }
    Vec2 lo = points.front(), hi = points.front();
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 a = points[i], b = points[(i + 1) % points.size()];
        Vec2 along = b - a;
        float length2 = along.lengthSquared();
        // Two equal points in a row make an edge of no length. The zero pins t to 0, so the
        // distance is taken to the point itself.
        o.edges_.push_back({a, along, length2 > 0.0f ? 1.0f / length2 : 0.0f});
        lo = {std::min(lo.x, a.x), std::min(lo.y, a.y)};
        hi = {std::max(hi.x, a.x), std::max(hi.y, a.y)};
    }
    o.box_ = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    return o;
}

float Outline::distance(Vec2 p) const {
    if (edges_.empty()) return shape_.distance(p);
    float nearest = 1e30f;
    bool inside = false;
    for (const Edge& e : edges_) {
        Vec2 w = p - e.from;
        float t = std::clamp((w.x * e.along.x + w.y * e.along.y) * e.inverseLength2, 0.0f, 1.0f);
        Vec2 off = w - e.along * t;
        nearest = std::min(nearest, off.lengthSquared());
        // Crossings of a ray towards +x, as the engine's polygon counts them.
        float ay = e.from.y, by = e.from.y + e.along.y;
        // The first test passes only if the edge's ends differ in height, so the division never
        // meets a zero.
        if ((ay > p.y) != (by > p.y) && p.x < e.along.x * (p.y - ay) / e.along.y + e.from.x) inside = !inside;
    }
    float d = std::sqrt(nearest);
    return inside ? -d : d;
}

Rect Outline::bounds() const {
    return edges_.empty() ? shape_.bounds() : box_;
}

Outline Outline::moved(Vec2 offset) const {
    Outline o = *this;
    // Both forms move. `along` and the inverse length do not depend on position and stay as they
    // are.
    o.shape_ = shape_.moved(offset);
    for (Edge& e : o.edges_)
        e.from += offset;
    o.box_.x += offset.x;
    o.box_.y += offset.y;
    return o;
}

}  // namespace scene
