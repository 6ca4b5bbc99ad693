#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

namespace scene {

// Float pixels (premultiplied RGBA) that the game's art is painted into before it goes into an atlas.
// Shapes are covered from their signed distance like the engine's painter, but a row jumps over the
// pixels that a distance proves empty or full, and polygons are covered by scanline, so that large and
// many-sided shapes stay cheap at start-up. Positions are pixels from the top-left (x right, y down),
// a pixel's centre at +0.5.
class InkCanvas {
public:
    enum class Blend {
        Over,   // paint over what is there
        Atop,   // paint only where something is, keeping its coverage (shading inside a silhouette)
        Erase,  // remove by the paint's alpha (holes, cut-outs)
    };

    InkCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // `grow` moves the edge outwards by that many pixels (outlines behind a union of parts).
    void fill(const engine::Shape& shape, const engine::Paint& paint, Blend blend = Blend::Over,
              float grow = 0.0f);
    // A polygon from its corners (non-zero winding). With `grow`, its edges are widened by round
    // strokes, which suits opaque outlines.
    void fill(const std::vector<engine::Vec2>& polygon, const engine::Paint& paint, Blend blend = Blend::Over,
              float grow = 0.0f);
    // Any colour per pixel (noise-driven washes) inside the shape.
    template <class ColourAt>
    void fillWith(const engine::Shape& shape, ColourAt colourAt, Blend blend = Blend::Over) {
        cover(
            shape, {0.5f, -kFar, -kFar, -0.5f}, [](float d) { return engine::clamp01(0.5f - d); }, colourAt,
            blend);
    }
    // A line of `width` pixels centred on the outline.
    void stroke(const engine::Shape& shape, float width, const engine::Paint& paint,
                Blend blend = Blend::Over);
    // Full paint inside, fading out to nothing `radius` pixels beyond the edge.
    void glow(const engine::Shape& shape, float radius, const engine::Paint& paint,
              Blend blend = Blend::Over);
    // The shape moved by `offset` with its edge blurred over `softness` pixels.
    void shadow(const engine::Shape& shape, engine::Vec2 offset, float softness, engine::Color color);
    // The same for a shape that is then painted opaquely over its shadow: what it will hide is skipped.
    void shadowBelow(const engine::Shape& shape, engine::Vec2 offset, float softness, engine::Color color);

    // `color.a` is the amount.
    void blend(int x, int y, engine::Color color, Blend mode = Blend::Over) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        put(index(x, y), color, 1.0f, mode);
    }
    // Straight colour.
    engine::Color pixel(int x, int y) const;
    float alpha(int x, int y) const;
    // Scales every pixel's colour (not its alpha), e.g. by paper grain.
    void shade(int x, int y, float factor) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        float* p = px_.data() + index(x, y);
        for (int c = 0; c < 3; ++c)
            p[c] = std::min(p[c] * factor, p[3]);
    }

    // Composites `source` with its top-left at whole pixel (left, top).
    void draw(const InkCanvas& source, int left, int top, float opacity = 1.0f, Blend mode = Blend::Over);
    // Area-averaged, for small copies of large art.
    InkCanvas downsampled(int width, int height) const;
    // Straight-alpha bytes; the colour of visible pixels bleeds into their transparent neighbours, so
    // that filtering at an edge never darkens it.
    engine::TexturePtr toTexture(std::string name) const;

private:
    static constexpr float kFar = 1e8f;
    // The ellipse distance is an estimate, so jumps take a little less than the distance allows.
    static constexpr float kSafeStep = 0.8f;

    // Where the coverage of a signed distance d is 0 (d >= outer or d <= hole) and where it is 1.
    struct Band {
        float outer;
        float hole;
        float fullLo;
        float fullHi;
    };

    template <class Coverage, class Colour>
    void cover(const engine::Shape& shape, Band band, Coverage coverage, Colour colour, Blend mode);
    void bleed(std::vector<uint8_t>& bytes) const;
    void put(size_t at, engine::Color color, float amount, Blend mode) {
        float a = engine::clamp01(color.a * amount);
        if (a <= 0.0f) return;
        float* p = px_.data() + at;
        float keep = 1.0f - a;
        switch (mode) {
            case Blend::Over:
                p[0] = color.r * a + p[0] * keep;
                p[1] = color.g * a + p[1] * keep;
                p[2] = color.b * a + p[2] * keep;
                p[3] = a + p[3] * keep;
                return;
            case Blend::Atop:
                p[0] = color.r * a * p[3] + p[0] * keep;
                p[1] = color.g * a * p[3] + p[1] * keep;
                p[2] = color.b * a * p[3] + p[2] * keep;
                return;
            case Blend::Erase:
                for (int c = 0; c < 4; ++c)
                    p[c] *= keep;
                return;
        }
    }
    size_t index(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    }

    int width_;
    int height_;
    std::vector<float> px_;
    std::vector<float> scanline_;  // reused by polygon fills
};

template <class Coverage, class Colour>
void InkCanvas::cover(const engine::Shape& shape, Band band, Coverage coverage, Colour colour, Blend mode) {
    engine::Rect box = shape.bounds();
    float reach = std::max(band.outer, 0.0f) + 1.0f;
    int x0 = std::max(0, static_cast<int>(std::floor(box.x - reach)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.y - reach)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.w + reach)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.h + reach)));
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        int x = x0;
        while (x < x1) {
            engine::Vec2 p{static_cast<float>(x) + 0.5f, py};
            float d = shape.distance(p);
            float left = static_cast<float>(x1 - x);
            if (d >= band.outer || d <= band.hole) {
                // The pixels within that distance are just as empty.
                float gap = d >= band.outer ? d - band.outer : band.hole - d;
                x += 1 + static_cast<int>(std::min(gap * kSafeStep, left));
                continue;
            }
            if (d >= band.fullLo && d <= band.fullHi) {
                float room = std::min(d - band.fullLo, band.fullHi - d) * kSafeStep;
                int run = 1 + static_cast<int>(std::min(room, left - 1.0f));
                for (int i = 0; i < run; ++i)
                    put(index(x + i, y), colour(engine::Vec2{p.x + static_cast<float>(i), py}), 1.0f, mode);
                x += run;
                continue;
            }
            put(index(x, y), colour(p), coverage(d), mode);
            ++x;
        }
    }
}

}  // namespace scene
