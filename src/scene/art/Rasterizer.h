#pragma once

#include "engine/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "scene/art/Outline.h"

namespace scene {

// Fills, strokes, glows and shadows shapes into a texture as engine::Painter does (the same
// coverage and straight-alpha blending), but decides whole 8 x 8 blocks, or their quarters, from one
// distance where the shape's edge is far: the battle art paints millions of pixels at start-up, and
// most of a shape's box lies wholly inside or outside it. Positions are pixels from the area's top-left, y
// down.
class Rasterizer {
public:
    Rasterizer(engine::Texture& target, engine::Rect area);

    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Outline& shape, const engine::Paint& paint);
    // A fill with a stroke of `width` over its edge, in one pass: what a fill then a stroke paint.
    void ink(const Outline& shape, const engine::Paint& paint, float width, engine::Color outline);
    void stroke(const Outline& shape, float width, const engine::Paint& paint);
    void glow(const Outline& shape, float radius, const engine::Paint& paint);
    void shadow(const Outline& shape, engine::Vec2 offset, float softness, engine::Color color);

private:
    // Coverage of a pixel from its signed distance; `empty` and `solid` bound where it is 0 and 1.
    struct Falloff;

    // Calls `visit(x0, y0, x1, y1)` for each block of `box` inside the area.
    template <class Visit>
    void blocks(engine::Rect box, const Visit& visit) const;
    void cover(const Outline& shape, engine::Rect box, const engine::Paint& paint, const Falloff& falloff);
    // The block from (x0, y0) up to (x1, y1); undecided blocks may be split once into quarters.
    void coverBlock(const Outline& shape, int x0, int y0, int x1, int y1, const engine::Paint& paint,
                    const Falloff& falloff, bool mayQuarter);
    void inkBlock(const Outline& shape, int x0, int y0, int x1, int y1, const engine::Paint& paint,
                  float half, engine::Color outline, bool mayQuarter);
    void blend(uint8_t* pixel, engine::Color color, float coverage) const;

    engine::Texture& target_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace scene
