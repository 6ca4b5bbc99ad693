#pragma once

#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Shape.h"

namespace scene {

// A turned frame for drawing an object lying at an angle: u runs along `along`, v across it (to the
// right of `along` on screen).
struct Pose {
    engine::Vec2 origin;
    engine::Vec2 along{1.0f, 0.0f};  // unit length
    float scale = 1.0f;

    static Pose toward(engine::Vec2 from, engine::Vec2 to, float scale = 1.0f) {
        return {from, (to - from).normalized(), scale};
    }
    // `degrees` clockwise on screen from pointing right.
    static Pose turned(engine::Vec2 origin, float degrees, float scale = 1.0f) {
        float r = degrees * engine::kDegToRad;
        return {origin, {std::cos(r), std::sin(r)}, scale};
    }

    engine::Vec2 across() const { return {-along.y, along.x}; }
    engine::Vec2 at(float u, float v) const { return origin + (along * u + across() * v) * scale; }
    engine::Vec2 at(engine::Vec2 local) const { return at(local.x, local.y); }
    float size(float local) const { return local * scale; }

    // Corners of a polygon given in the pose's units.
    std::vector<engine::Vec2> polygon(std::initializer_list<engine::Vec2> local) const {
        return polygon(std::vector<engine::Vec2>(local));
    }
    std::vector<engine::Vec2> polygon(const std::vector<engine::Vec2>& local) const {
        std::vector<engine::Vec2> points;
        points.reserve(local.size());
        for (engine::Vec2 p : local)
            points.push_back(at(p));
        return points;
    }
    engine::Shape segment(engine::Vec2 a, engine::Vec2 b, float width) const {
        return engine::Shape::segment(at(a), at(b), size(width));
    }
    engine::Shape circle(engine::Vec2 centre, float radius) const {
        return engine::Shape::circle(at(centre), size(radius));
    }
    // An ellipse with its axes along and across the pose.
    std::vector<engine::Vec2> ellipse(engine::Vec2 centre, engine::Vec2 radii, int points = 28) const;
};

}  // namespace scene
