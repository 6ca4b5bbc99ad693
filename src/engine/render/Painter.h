#pragma once

#include "engine/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

namespace engine {

// Paints into a texture at load time, so that art can be made in code. Positions are pixels from the
// top-left of the painted area (x right, y down; a pixel's centre is at +0.5). Edges are anti-aliased
// from each pixel's coverage, and everything is blended over what is already there (straight alpha).
class Painter {
public:
    explicit Painter(Texture& target);
    // Paints only inside `area` (texture pixels), with its top-left corner as the origin.
    Painter(Texture& target, Rect area);

    int width() const { return width_; }
    int height() const { return height_; }

    // Sets every pixel of the area, without blending.
    void clear(Color color = Color::clear());
    void fill(const Shape& shape, const Paint& paint);
    // A line of `width` pixels centred on the outline.
    void stroke(const Shape& shape, float width, const Paint& paint);
    // Full paint inside, fading out to nothing `radius` pixels beyond the edge.
    void glow(const Shape& shape, float radius, const Paint& paint);
    // The shape moved by `offset` with its edge blurred over `softness` pixels, for drop shadows.
    void shadow(const Shape& shape, Vec2 offset, float softness, Color color);
    // Blurs what the area holds over about `radius` pixels (three box passes, close to a Gaussian).
    void blur(float radius);
    // Blends `source` over the area with its top-left at `topLeft`, unscaled.
    void image(const Texture& source, Vec2 topLeft);

    void blend(int x, int y, Color color);
    Color pixel(int x, int y) const;

private:
    template <class Coverage>
    void cover(Rect box, const Paint& paint, Coverage coverage);
    void boxBlurPass(std::vector<float>& values, std::vector<float>& scratch, int half,
                     bool horizontal) const;
    size_t offset(int x, int y) const;

    Texture& target_;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
