#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/render/Paint.h"
#include "scene/art/Outline.h"
#include "scene/art/Rasterizer.h"

namespace scene {

// Draws on a rasterizer in art units with y up and the origin at the sprite's pivot, so that a part is
// painted in the same coordinates its armature joint uses. Lengths are art units too.
class Pen {
public:
    Pen(Rasterizer& raster, engine::Vec2 originPixels, float pixelsPerUnit);

    // The same pen with its origin moved by `by` art units.
    Pen moved(engine::Vec2 by) const;

    Outline circle(engine::Vec2 centre, float radius) const;
    Outline ellipse(engine::Vec2 centre, engine::Vec2 radii) const;
    Outline ring(engine::Vec2 centre, float inner, float outer) const;
    Outline box(engine::Vec2 low, engine::Vec2 high, float corner = 0.0f) const;
    Outline poly(const std::vector<engine::Vec2>& points) const;
    Outline line(engine::Vec2 a, engine::Vec2 b, float width) const;

    engine::Paint linear(engine::Vec2 from, engine::Vec2 to, engine::Color start, engine::Color end) const;
    engine::Paint linear(engine::Vec2 from, engine::Vec2 to, std::vector<engine::Paint::Stop> stops) const;
    engine::Paint radial(engine::Vec2 centre, float radius, engine::Color inner, engine::Color outer) const;
    engine::Paint radial(engine::Vec2 centre, float radius, std::vector<engine::Paint::Stop> stops) const;

    void fill(const Outline& shape, const engine::Paint& paint);
    void stroke(const Outline& shape, float width, const engine::Paint& paint);
    // Filled, then outlined in ink: the look of every solid piece of battle art.
    void ink(const Outline& shape, const engine::Paint& paint);
    void glow(const Outline& shape, float radius, const engine::Paint& paint);
    void shadow(const Outline& shape, engine::Vec2 offset, float softness, engine::Color color);

    float inkWidth = 0.02f;
    engine::Color inkColor;

private:
    engine::Vec2 pixel(engine::Vec2 p) const;

    Rasterizer& raster_;
    engine::Vec2 origin_;
    float scale_;
};

}  // namespace scene
