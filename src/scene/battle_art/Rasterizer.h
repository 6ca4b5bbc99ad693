#pragma once

#include "engine/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

namespace scene {

// Fills, strokes, glows and shadows shapes into a texture like engine::Painter does (the same
// coverage and straight-alpha blending), but decides whole 8 x 8 blocks from one distance where the
// shape's edge is far: the battle art paints millions of pixels at start-up, and most of a shape's
// box lies wholly inside or outside it. Positions are pixels from the area's top-left, y down.
class Rasterizer {
public:
    Rasterizer(engine::Texture& target, engine::Rect area);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const engine::Shape& shape, const engine::Paint& paint);
    void stroke(const engine::Shape& shape, float width, const engine::Paint& paint);
    void glow(const engine::Shape& shape, float radius, const engine::Paint& paint);
    void shadow(const engine::Shape& shape, engine::Vec2 offset, float softness, engine::Color color);

private:
    // Coverage of a pixel from its signed distance; `empty` and `solid` bound where it is 0 and 1.
    struct Falloff;

    void cover(const engine::Shape& shape, engine::Rect box, const engine::Paint& paint, const Falloff& falloff);
    void blend(uint8_t* pixel, engine::Color color, float coverage) const;

    engine::Texture& target_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace scene
