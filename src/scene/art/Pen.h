#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Painter.h"
#include "engine/render/Shape.h"

namespace scene {

// Draws on a painter in art units with y up and the origin at the sprite's pivot, so that a part is
// painted in the same coordinates its armature joint uses. Lengths are art units too.
class Pen {
public:
    Pen(engine::Painter& painter, engine::Vec2 originPixels, float pixelsPerUnit);

    // The same pen with its origin moved by `by` art units.
    Pen moved(engine::Vec2 by) const;

    engine::Shape circle(engine::Vec2 centre, float radius) const;
    engine::Shape ellipse(engine::Vec2 centre, engine::Vec2 radii) const;
    engine::Shape ring(engine::Vec2 centre, float inner, float outer) const;
    engine::Shape box(engine::Vec2 low, engine::Vec2 high, float corner = 0.0f) const;
    engine::Shape poly(const std::vector<engine::Vec2>& points) const;
    engine::Shape line(engine::Vec2 a, engine::Vec2 b, float width) const;

    engine::Paint linear(engine::Vec2 from, engine::Vec2 to, engine::Color start, engine::Color end) const;
    engine::Paint linear(engine::Vec2 from, engine::Vec2 to, std::vector<engine::Paint::Stop> stops) const;
    engine::Paint radial(engine::Vec2 centre, float radius, engine::Color inner, engine::Color outer) const;
    engine::Paint radial(engine::Vec2 centre, float radius, std::vector<engine::Paint::Stop> stops) const;

    void fill(const engine::Shape& shape, const engine::Paint& paint);
    void stroke(const engine::Shape& shape, float width, const engine::Paint& paint);
    // Filled, then outlined in ink: the look of every solid piece of battle art.
    void ink(const engine::Shape& shape, const engine::Paint& paint);
    void glow(const engine::Shape& shape, float radius, const engine::Paint& paint);
    void shadow(const engine::Shape& shape, engine::Vec2 offset, float softness, engine::Color color);

    float inkWidth = 0.02f;
    engine::Color inkColor;

private:
    engine::Vec2 pixel(engine::Vec2 p) const;

    engine::Painter& painter_;
    engine::Vec2 origin_;
    float scale_;
};

}  // namespace scene
