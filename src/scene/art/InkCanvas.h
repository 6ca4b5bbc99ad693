#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

namespace scene {

// Float pixels (premultiplied RGBA) that the game's art is painted into before it goes into an atlas.
// Shapes are covered from their signed distance like the engine's painter, but a row jumps over the
// pixels that a distance proves empty or full, and polygons are covered by scanline, so that large and
// many-sided shapes stay cheap at start-up. A Shape is taken to be convex (circles, ellipses, boxes,
// segments): other outlines go through the polygon overload. Positions are pixels from the top-left
// (x right, y down), a pixel's centre at +0.5.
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
    // Scales the pixel's colour (not its alpha), e.g. by paper grain.
    void shade(int x, int y, float factor) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        float* p = px_.data() + index(x, y);
        for (int c = 0; c < 3; ++c)
            p[c] = std::min(p[c] * factor, p[3]);
    }

    // Area-averaged, for small copies of large art.
    InkCanvas downsampled(int width, int height) const;
    // Straight-alpha bytes into `target` with the canvas's top-left at (left, top); the area must fit.
    // The colour of visible pixels bleeds into their clear neighbours, so that filtering at an edge never
    // darkens it.
    void writeTo(engine::Texture& target, int left, int top) const;

private:
    static constexpr float kFar = 1e8f;
    // The ellipse distance is an estimate, so jumps take a little less than the distance allows.
    static constexpr float kSafeStep = 0.8f;

    // A paint's colour per pixel; gradients over a large area come from a table instead of their stops.
    class Shader {
    public:
        Shader(const engine::Paint& paint, float area);
        bool solid() const { return kind_ == engine::Paint::Kind::Solid; }
        engine::Color operator()(engine::Vec2 p) const {
            if (solid()) return paint_.color;
            if (table_.empty()) return paint_.at(p);
            engine::Vec2 d = p - paint_.from;
            float t =
                kind_ == engine::Paint::Kind::Linear ? d.x * axis_.x + d.y * axis_.y : d.length() * axis_.x;
            return table_[static_cast<size_t>(engine::clamp01(t) * kLast + 0.5f)];
        }
        bool tabled() const { return !table_.empty(); }
        // Over-blends `count` pixels of one row from `p` (premultiplied floats) at full coverage.
        void overRun(float* p, int count, engine::Vec2 first) const {
            engine::Vec2 d = first - paint_.from;
            bool linear = kind_ == engine::Paint::Kind::Linear;
            for (int i = 0; i < count; ++i, p += 4, d.x += 1.0f) {
                float t = linear ? d.x * axis_.x + d.y * axis_.y : d.length() * axis_.x;
                const float* c =
                    premultiplied_.data() + static_cast<size_t>(engine::clamp01(t) * kLast + 0.5f) * 4;
                float keep = 1.0f - c[3];
                p[0] = c[0] + p[0] * keep;
                p[1] = c[1] + p[1] * keep;
                p[2] = c[2] + p[2] * keep;
                p[3] = c[3] + p[3] * keep;
            }
        }

    private:
        static constexpr float kLast = 255.0f;
        const engine::Paint& paint_;
        engine::Paint::Kind kind_;
        engine::Vec2 axis_;  // linear: the axis over its squared length; radial: x is 1 / radius
        std::vector<engine::Color> table_;
        std::vector<float> premultiplied_;
    };

    // Where the coverage of a signed distance d is 0 (d >= outer or d <= hole) and where it is 1.
    struct Band {
        float outer;
        float hole;
        float fullLo;
        float fullHi;
    };

    template <class Coverage, class Colour>
    void cover(const engine::Shape& shape, Band band, Coverage coverage, Colour colour, Blend mode);
    void bleed(uint8_t* bytes, size_t stride) const;
    // `count` pixels from `at` in one colour at full coverage.
    void putRun(size_t at, int count, engine::Color color, Blend mode) {
        float a = engine::clamp01(color.a);
        if (a <= 0.0f) return;
        float r = color.r * a, g = color.g * a, b = color.b * a, keep = 1.0f - a;
        float* p = px_.data() + at;
        float* end = p + static_cast<size_t>(count) * 4;
        if (mode == Blend::Over) {
            for (; p < end; p += 4) {
                p[0] = r + p[0] * keep;
                p[1] = g + p[1] * keep;
                p[2] = b + p[2] * keep;
                p[3] = a + p[3] * keep;
            }
            return;
        }
        for (size_t i = 0; i < static_cast<size_t>(count); ++i)
            put(at + i * 4, color, 1.0f, mode);
    }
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
    // The core: the inside that is all full (a fill) or all empty (the hole of a stroke). On a convex
    // shape it is one stretch of each row, so once a row reaches it the rest is found from the right.
    bool coreIsHole = band.hole > -kFar;
    float core = coreIsHole ? band.hole : band.fullHi;
    auto paintRun = [&](int from, int count, int y, float py) {
        if constexpr (std::is_same_v<Colour, Shader>) {
            if (colour.solid()) return putRun(index(from, y), count, colour({}), mode);
            if (colour.tabled() && mode == Blend::Over)
                return colour.overRun(px_.data() + index(from, y), count,
                                      {static_cast<float>(from) + 0.5f, py});
        }
        for (int i = 0; i < count; ++i)
            put(index(from + i, y), colour(engine::Vec2{static_cast<float>(from + i) + 0.5f, py}), 1.0f,
                mode);
    };
    // One pixel of the rim (outside the core): returns how many pixels it settled, moving by `step`.
    auto rim = [&](int x, int y, float py, float d, int room, int step) {
        if (d >= band.outer || d <= band.hole) {
            float gap = d >= band.outer ? d - band.outer : band.hole - d;
            return 1 + static_cast<int>(std::min(gap * kSafeStep, static_cast<float>(room)));
        }
        if (d >= band.fullLo && d <= band.fullHi) {
            float span = std::min(d - band.fullLo, band.fullHi - d) * kSafeStep;
            int run = 1 + static_cast<int>(std::min(span, static_cast<float>(room)));
            paintRun(step > 0 ? x : x - run + 1, run, y, py);
            return run;
        }
        put(index(x, y), colour(engine::Vec2{static_cast<float>(x) + 0.5f, py}), coverage(d), mode);
        return 1;
    };
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        int x = x0;
        while (x < x1) {
            float d = shape.distance({static_cast<float>(x) + 0.5f, py});
            if (d > core) {
                x += rim(x, y, py, d, x1 - x - 1, 1);
                continue;
            }
            int right = x1 - 1;
            while (right > x) {
                float e = shape.distance({static_cast<float>(right) + 0.5f, py});
                if (e <= core) break;
                right -= rim(right, y, py, e, right - x - 1, -1);
            }
            if (!coreIsHole) paintRun(x, right - x + 1, y, py);
            break;
        }
    }
}

}  // namespace scene
