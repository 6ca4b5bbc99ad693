/*
 * Computes a paint's colour at a point. For gradients, at() reduces the point to a position along
 * the stops, sample() finds the pair around it and mix() blends them. Stops must be given in
 * ascending order, since nothing here sorts them.
 */
#include "engine/render/Paint.h"

#include <utility>

namespace engine {

namespace {

// Mixed premultiplied, so that a fade into a transparent stop does not darken the edge.
Color mix(Color a, Color b, float t) {
    float alpha = lerp(a.a, b.a, t);
    if (alpha <= 0.0f) return Color::clear();
    // Halfway from opaque red to clear black, alpha is 0.5 and red is 0.5 / 0.5 = 1, so the red
    // keeps its full strength.
    auto channel = [&](float ca, float cb) { return lerp(ca * a.a, cb * b.a, t) / alpha; };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), alpha};
}

Color sample(const std::vector<Paint::Stop>& stops, float t) {
    if (stops.empty()) return Color::clear();
    if (t <= stops.front().at) return stops.front().color;
    for (size_t i = 1; i < stops.size(); ++i) {
        const Paint::Stop& hi = stops[i];
        // Two stops at the same position make a hard edge: that exact position takes the first
        // one's colour, and anything beyond it blends from the second.
        if (t > hi.at) continue;
        const Paint::Stop& lo = stops[i - 1];
        float span = hi.at - lo.at;
        return span > 0.0f ? mix(lo.color, hi.color, (t - lo.at) / span) : hi.color;
    }
    return stops.back().color;
}

}  // namespace

Paint Paint::linear(Vec2 from, Vec2 to, Color start, Color end) {
    return linear(from, to, {{0.0f, start}, {1.0f, end}});
}

Paint Paint::linear(Vec2 from, Vec2 to, std::vector<Stop> stops) {
    Paint p;
    p.kind = Kind::Linear;
    p.from = from;
    p.to = to;
    p.stops = std::move(stops);
    return p;
}

Paint Paint::radial(Vec2 centre, float radius, Color inner, Color outer) {
    return radial(centre, radius, {{0.0f, inner}, {1.0f, outer}});
}

Paint Paint::radial(Vec2 centre, float radius, std::vector<Stop> stops) {
    Paint p;
    p.kind = Kind::Radial;
    p.from = centre;
    p.radius = radius;
    p.stops = std::move(stops);
    return p;
}

Color Paint::at(Vec2 p) const {
    switch (kind) {
        case Kind::Solid:
            return color;
        case Kind::Linear: {
            Vec2 axis = to - from;
            float lengthSquared = axis.lengthSquared();
            if (lengthSquared <= 0.0f) return sample(stops, 0.0f);
            Vec2 d = p - from;
            // Projects the point onto the axis: from (0, 0) to (10, 0), the point (4, 7) gives 40
            // / 100 = 0.4.
            return sample(stops, (d.x * axis.x + d.y * axis.y) / lengthSquared);
        }
        case Kind::Radial:
            // Without a positive radius, every point counts as lying on the outer edge.
            return sample(stops, radius > 0.0f ? (p - from).length() / radius : 1.0f);
    }
    return color;
}

}  // namespace engine
