#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

// What a painter fills with: one colour, or a linear or radial gradient in painter pixels.
struct Paint {
    enum class Kind { Solid, Linear, Radial };
    struct Stop {
        float at;  // 0..1 along the gradient
        Color color;
    };

    Kind kind = Kind::Solid;
    Color color;
    Vec2 from;                // linear: where t = 0; radial: the centre
    Vec2 to;                  // linear: where t = 1
    float radius = 0.0f;      // radial: where t = 1
    std::vector<Stop> stops;  // ascending

    Paint() = default;
    Paint(Color solid) : color(solid) {}  // NOLINT: a colour reads as a paint

    static Paint linear(Vec2 from, Vec2 to, Color start, Color end);
    static Paint linear(Vec2 from, Vec2 to, std::vector<Stop> stops);
    static Paint radial(Vec2 centre, float radius, Color inner, Color outer);
    static Paint radial(Vec2 centre, float radius, std::vector<Stop> stops);

    // The colour at a painter pixel position.
    Color at(Vec2 p) const;
};

}  // namespace engine
