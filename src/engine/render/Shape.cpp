/*
 * Stores each outline in a few shared fields and answers distance and box queries by switching on
 * kind_. The factories decide what a_, b_ and r_ mean for a kind, so distance(), bounds() and
 * moved() must read them the same way. Polygons use the vectors instead: points_ serves bounds(),
 * while edges_, derived from it once, serves polygonDistance().
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Projects p onto the line and clamps to the ends, which gives segments round caps. From (0,0) to
// (10,0), p (13,4) has t 1.3, clamped to 1, so the distance is 5. A zero-length segment measures
// to `a`.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float lengthSquared = ab.lengthSquared();
    float t =
        lengthSquared > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).length();
}

}  // namespace

Shape Shape::circle(Vec2 centre, float radius) {
    Shape s;
    s.kind_ = Kind::Circle;
    s.a_ = centre;
    s.r_ = radius;
    return s;
}

Shape Shape::ellipse(Vec2 centre, Vec2 radii) {
    Shape s;
    s.kind_ = Kind::Ellipse;
    s.a_ = centre;
    // distance() divides by the radii and their squares, so they are kept above zero.
    s.b_ = {std::max(radii.x, 1e-3f), std::max(radii.y, 1e-3f)};
    return s;
}

Shape Shape::ring(Vec2 centre, float innerRadius, float outerRadius) {
    Shape s;
    s.kind_ = Kind::Ring;
    s.a_ = centre;
    // Kept as middle radius and half-thickness: 6 and 10 become 8 and 2, in either argument order.
    s.b_ = {(innerRadius + outerRadius) * 0.5f, 0.0f};
    s.r_ = std::abs(outerRadius - innerRadius) * 0.5f;
    return s;
}

Shape Shape::roundedRect(Rect box, float cornerRadius) {
    Shape s;
    s.kind_ = Kind::RoundedRect;
    s.b_ = {box.w * 0.5f, box.h * 0.5f};
    s.a_ = {box.x + s.b_.x, box.y + s.b_.y};
    // A corner can't exceed the shorter half side: a 20 x 10 box asked for 8 gets 5.
    s.r_ = std::clamp(cornerRadius, 0.0f, std::min(s.b_.x, s.b_.y));
    return s;
}

Shape Shape::polygon(std::vector<Vec2> points) {
    Shape s;
    s.kind_ = Kind::Polygon;
    s.points_ = std::move(points);
    // With no edges the distance is a huge positive value, so nothing counts as inside; bounds()
    // still covers the points.
    if (s.points_.size() < 3) return s;
    for (size_t i = 0; i < s.points_.size(); ++i) {
        Vec2 a = s.points_[i], along = s.points_[(i + 1) % s.points_.size()] - a;
        float length2 = along.lengthSquared();
        // A repeated point makes a side of no length; the zero inverse then pins the nearest point
        // to its start.
        s.edges_.push_back({a, along, length2 > 0.0f ? 1.0f / length2 : 0.0f});
    }
    return s;
}

Shape Shape::segment(Vec2 a, Vec2 b, float width) {
    Shape s;
    s.kind_ = Kind::Segment;
    s.a_ = a;
    s.b_ = b;
    s.r_ = width * 0.5f;
    return s;
}

Shape Shape::moved(Vec2 offset) const {
    Shape s = *this;
    s.a_ += offset;
    // Only a segment keeps a position in b_; for other kinds it holds sizes, which a move must not
    // change.
    if (kind_ == Kind::Segment) s.b_ += offset;
    for (Vec2& p : s.points_)
        p += offset;
    for (Edge& e : s.edges_)
        e.from += offset;
    return s;
}

float Shape::distance(Vec2 p) const {
    switch (kind_) {
        case Kind::Circle:
            return (p - a_).length() - r_;
        case Kind::Ring:
            // With middle radius 8 and half-thickness 2, a point 5 from the centre gives |5 - 8| -
            // 2 = 1: the hole is outside.
            return std::abs((p - a_).length() - b_.x) - r_;
        case Kind::Ellipse: {
            // A close estimate of the true distance that needs no root finding.
            Vec2 d = p - a_;
            // k0 is 1 on the edge, and k1 scales the result back to pixels. Radii 4 and 2 with d
            // (6,0) give 1.5 * 0.5 / 0.375 = 2.
            Vec2 q{d.x / b_.x, d.y / b_.y};
            Vec2 q2{d.x / (b_.x * b_.x), d.y / (b_.y * b_.y)};
            float k0 = q.length(), k1 = q2.length();
            // At the centre k1 vanishes and the division would fail; the nearest edge is the
            // smaller radius away.
            if (k1 <= 1e-6f) return -std::min(b_.x, b_.y);
            return k0 * (k0 - 1.0f) / k1;
        }
        case Kind::RoundedRect: {
            // Measures from the box shrunk by the corner radius, then takes the radius off.
            // Half-extents 10 and 5, radius 2 and offset (13,0) give d (5,-3) and distance 5 - 2 =
            // 3.
            Vec2 d{std::abs(p.x - a_.x) - b_.x + r_, std::abs(p.y - a_.y) - b_.y + r_};
            Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
            return outside.length() + std::min(std::max(d.x, d.y), 0.0f) - r_;
        }
        case Kind::Polygon:
            return polygonDistance(p);
        case Kind::Segment:
            return distanceToSegment(p, a_, b_) - r_;
    }
    return 0.0f;
}

float Shape::polygonDistance(Vec2 p) const {
    if (edges_.empty()) return 1e9f;
    float nearest = 1e30f;
    bool inside = false;
    for (const Edge& e : edges_) {
        Vec2 w = p - e.from;
        float t = std::clamp((w.x * e.along.x + w.y * e.along.y) * e.inverseLength2, 0.0f, 1.0f);
        nearest = std::min(nearest, (w - e.along * t).lengthSquared());
        // Crossings of a ray towards +x.
        float ay = e.from.y, by = e.from.y + e.along.y;
        // The first test is true only when the side's ends lie on different sides of p.y, so
        // along.y is not zero in the division. Comparing with > at both ends keeps a shared corner
        // from being counted twice.
        if ((ay > p.y) != (by > p.y) && p.x < e.along.x * (p.y - ay) / e.along.y + e.from.x) inside = !inside;
    }
    // One root for the nearest side, not one per side.
    float d = std::sqrt(nearest);
    return inside ? -d : d;
}

Rect Shape::bounds() const {
    switch (kind_) {
        case Kind::Circle:
            return {a_.x - r_, a_.y - r_, 2 * r_, 2 * r_};
        case Kind::Ring: {
            // Middle radius plus half-thickness restores the outer radius.
            float outer = b_.x + r_;
            return {a_.x - outer, a_.y - outer, 2 * outer, 2 * outer};
        }
        case Kind::Ellipse:
        case Kind::RoundedRect:
            return {a_.x - b_.x, a_.y - b_.y, 2 * b_.x, 2 * b_.y};
        case Kind::Segment: {
            Vec2 lo{std::min(a_.x, b_.x) - r_, std::min(a_.y, b_.y) - r_};
            Vec2 hi{std::max(a_.x, b_.x) + r_, std::max(a_.y, b_.y) + r_};
            return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
        case Kind::Polygon: {
            if (points_.empty()) return {};
            Vec2 lo = points_.front(), hi = points_.front();
            for (Vec2 q : points_) {
                lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
                hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
            }
            return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        }
    }
    return {};
}

}  // namespace engine
