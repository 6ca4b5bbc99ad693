#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Paint.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

namespace engine {

// Float pixels (premultiplied RGBA) that art is painted into at load time, then written into a
// texture. Shapes are covered from their signed distance: a pixel by how far its centre lies from
// the edge. Art paints millions of pixels at start-up and most of a shape's box lies wholly inside or
// outside it, so whole 8 x 8 blocks, or their quarters, are decided from one distance where the edge
// is far; polygons given by their corners are covered by scanline. Positions are pixels from the
// top-left (x right, y down), a pixel's centre at +0.5.
class Painter {
public:
    enum class Blend {
        Over,   // paint over what is there
        Atop,   // paint only where something is, keeping its coverage (shading inside a silhouette)
        Erase,  // remove by the paint's alpha (holes, cut-outs)
    };
    // What writeTo does with the pixels that hold (almost) nothing.
    enum class Edges {
        // They take the colour of their visible neighbours, so that filtering at an edge never darkens it.
        Bleed,
        // Any pixel with paint keeps its colour, however faint; the others are clear.
        AsPainted,
    };

    Painter(int width, int height);
    // What `picture` holds, to paint over it.
    explicit Painter(const Texture& picture);

    int width() const { return width_; }
    int height() const { return height_; }

    // `grow` moves the edge outwards by that many pixels (outlines behind a union of parts).
    void fill(const Shape& shape, const Paint& paint, Blend blend = Blend::Over, float grow = 0.0f);
    // A polygon from its corners (non-zero winding). With `grow`, its edges are widened by round
    // strokes, which suits opaque outlines.
    void fill(const std::vector<Vec2>& polygon, const Paint& paint, Blend blend = Blend::Over,
              float grow = 0.0f);
    // Any colour per pixel (noise-driven washes) inside the shape.
    template <class ColourAt>
    void fillWith(const Shape& shape, ColourAt colourAt, Blend blend = Blend::Over) {
        cover(shape, {Falloff::Kind::Edge, 0.0f}, colourAt, blend);
    }
    // A line of `width` pixels centred on the outline.
    void stroke(const Shape& shape, float width, const Paint& paint, Blend blend = Blend::Over);
    // A fill with a stroke of `width` in `outline` over its edge, in one pass: what a fill then a
    // stroke paint.
    void ink(const Shape& shape, const Paint& paint, float width, Color outline);
    // Full paint inside, fading out to nothing `radius` pixels beyond the edge.
    void glow(const Shape& shape, float radius, const Paint& paint, Blend blend = Blend::Over);
    // The shape moved by `offset` with its edge blurred over `softness` pixels.
    void shadow(const Shape& shape, Vec2 offset, float softness, Color color);
    // The same for a shape that is then painted opaquely over its shadow: what it will hide is skipped.
    void shadowBelow(const Shape& shape, Vec2 offset, float softness, Color color);

    // `color.a` is the amount.
    void blend(int x, int y, Color color, Blend mode = Blend::Over) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        put(index(x, y), color, 1.0f, mode);
    }
    // Straight colour.
    Color pixel(int x, int y) const;
    float alpha(int x, int y) const;
    // Scales the pixel's colour (not its alpha), e.g. by paper grain.
    void shade(int x, int y, float factor) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        float* p = px_.data() + index(x, y);
        for (int c = 0; c < 3; ++c)
            p[c] = std::min(p[c] * factor, p[3]);
    }

    // Area-averaged, for small copies of large art.
    Painter downsampled(int width, int height) const;
    // Straight-alpha bytes into `target` with the painter's top-left at (left, top); the area must fit.
    void writeTo(Texture& target, int left, int top, Edges edges = Edges::Bleed) const;

private:
    static constexpr float kFar = 1e8f;
    static constexpr int kBlock = 8;
    // Half a block's diagonal per pixel of its side: no pixel of the block is further from its centre.
    static constexpr float kReachPerPixel = 0.7072f;

    // A paint's colour per pixel; gradients over a large area come from a table instead of their stops.
    class Shader {
    public:
        Shader(const Paint& paint, float area);
        bool solid() const { return kind_ == Paint::Kind::Solid; }
        Color operator()(Vec2 p) const {
            if (solid()) return paint_.color;
            if (table_.empty()) return paint_.at(p);
            Vec2 d = p - paint_.from;
            float t = kind_ == Paint::Kind::Linear ? d.x * axis_.x + d.y * axis_.y : d.length() * axis_.x;
            return table_[static_cast<size_t>(clamp01(t) * kLast + 0.5f)];
        }
        bool tabled() const { return !table_.empty(); }
        // Over-blends `count` pixels of one row from `p` (premultiplied floats) at full coverage.
        void overRun(float* p, int count, Vec2 first) const {
            Vec2 d = first - paint_.from;
            bool linear = kind_ == Paint::Kind::Linear;
            for (int i = 0; i < count; ++i, p += 4, d.x += 1.0f) {
                float t = linear ? d.x * axis_.x + d.y * axis_.y : d.length() * axis_.x;
                const float* c = premultiplied_.data() + static_cast<size_t>(clamp01(t) * kLast + 0.5f) * 4;
                float keep = 1.0f - c[3];
                p[0] = c[0] + p[0] * keep;
                p[1] = c[1] + p[1] * keep;
                p[2] = c[2] + p[2] * keep;
                p[3] = c[3] + p[3] * keep;
            }
        }

    private:
        static constexpr float kLast = 255.0f;
        const Paint& paint_;
        Paint::Kind kind_;
        Vec2 axis_;  // linear: the axis over its squared length; radial: x is 1 / radius
        std::vector<Color> table_;
        std::vector<float> premultiplied_;
    };

    // Coverage of a pixel from its signed distance d, and the ranges of d where it is surely 0 or 1.
    struct Falloff {
        enum class Kind { Edge, Band, Glow, Soft };
        Kind kind;
        float size;          // the edge's growth, half the band's width, the glow's radius or the softness
        float hole = -kFar;  // nothing is painted where d <= hole (what a shape will hide)

        float coverage(float d) const {
            switch (kind) {
                case Kind::Edge:
                    return clamp01(0.5f - d + size);
                case Kind::Band:
                    return clamp01(0.5f - (std::abs(d) - size));
                case Kind::Glow: {
                    float fade = clamp01(1.0f - d / size);
                    return fade * fade;
                }
                case Kind::Soft: {
                    float t = clamp01((d + size) / (2.0f * size));
                    return 1.0f - t * t * (3.0f - 2.0f * t);
                }
            }
            return 0.0f;
        }
        // How far beyond the edge anything is painted.
        float reach() const { return kind == Kind::Edge || kind == Kind::Band ? size + 0.5f : size; }
        // Whether every distance in [lo, hi] paints nothing, or everything.
        bool empty(float lo, float hi) const {
            if (hi <= hole) return true;
            if (kind != Kind::Band) return lo >= reach();
            float nearest = lo > 0.0f ? lo : (hi < 0.0f ? -hi : 0.0f);
            return nearest >= reach();
        }
        bool solid(float lo, float hi) const {
            if (lo <= hole) return false;
            switch (kind) {
                case Kind::Edge:
                    return hi <= size - 0.5f;
                case Kind::Band:
                    return std::max(std::abs(lo), std::abs(hi)) <= size - 0.5f;
                case Kind::Glow:
                    return hi <= 0.0f;
                case Kind::Soft:
                    return hi <= -size;
            }
            return false;
        }
    };

    // Calls `visit(x0, y0, x1, y1, d, solid)` for every block of the shape's box (grown by `reach`)
    // that may be painted, with the distance at its centre and whether `solid(lo, hi)` holds for all
    // of it; undecided blocks are split once into quarters.
    template <class Empty, class Solid, class Visit>
    void blocks(const Shape& shape, float reach, const Empty& empty, const Solid& solid,
                const Visit& visit) const {
        Rect box = shape.bounds();
        float grown = std::max(reach, 0.0f) + 1.0f;
        int x0 = std::max(0, static_cast<int>(std::floor(box.x - grown)));
        int y0 = std::max(0, static_cast<int>(std::floor(box.y - grown)));
        int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.w + grown)));
        int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.h + grown)));
        for (int by = y0; by < y1; by += kBlock)
            for (int bx = x0; bx < x1; bx += kBlock)
                block(shape, bx, by, std::min(bx + kBlock, x1), std::min(by + kBlock, y1), empty, solid,
                      visit, shape.exact());
    }
    template <class Empty, class Solid, class Visit>
    void block(const Shape& shape, int x0, int y0, int x1, int y1, const Empty& empty, const Solid& solid,
               const Visit& visit, bool mayQuarter) const {
        Vec2 centre{0.5f * static_cast<float>(x0 + x1), 0.5f * static_cast<float>(y0 + y1)};
        // An estimated distance may change faster than the point moves: no such block is decided whole.
        float reach = shape.exact() ? kReachPerPixel * static_cast<float>(std::max(x1 - x0, y1 - y0)) : kFar;
        float d = shape.distance(centre);
        if (empty(d - reach, d + reach)) return;
        bool whole = solid(d - reach, d + reach);
        if (!whole && mayQuarter && x1 - x0 > kBlock / 2 && y1 - y0 > kBlock / 2) {
            // An edge runs near: the quarters of the block may still be decided whole.
            int mx = x0 + kBlock / 2, my = y0 + kBlock / 2;
            block(shape, x0, y0, mx, my, empty, solid, visit, false);
            block(shape, mx, y0, x1, my, empty, solid, visit, false);
            block(shape, x0, my, mx, y1, empty, solid, visit, false);
            block(shape, mx, my, x1, y1, empty, solid, visit, false);
            return;
        }
        visit(x0, y0, x1, y1, whole);
    }

    template <class Colour>
    void cover(const Shape& shape, Falloff falloff, const Colour& colour, Blend mode) {
        auto empty = [&](float lo, float hi) { return falloff.empty(lo, hi); };
        auto solid = [&](float lo, float hi) { return falloff.solid(lo, hi); };
        blocks(shape, falloff.reach(), empty, solid, [&](int x0, int y0, int x1, int y1, bool whole) {
            for (int y = y0; y < y1; ++y) {
                float py = static_cast<float>(y) + 0.5f;
                if (whole) {
                    paintRun(x0, x1 - x0, y, colour, mode);
                    continue;
                }
                for (int x = x0; x < x1; ++x) {
                    Vec2 p{static_cast<float>(x) + 0.5f, py};
                    float d = shape.distance(p);
                    if (d <= falloff.hole) continue;
                    float c = falloff.coverage(d);
                    if (c > 0.0f) put(index(x, y), colour(p), c, mode);
                }
            }
        });
    }
    // `count` pixels of row `y` from `from` at full coverage.
    template <class Colour>
    void paintRun(int from, int count, int y, const Colour& colour, Blend mode) {
        float py = static_cast<float>(y) + 0.5f;
        if constexpr (std::is_same_v<Colour, Shader>) {
            if (colour.solid()) return putRun(index(from, y), count, colour({}), mode);
            if (colour.tabled() && mode == Blend::Over)
                return colour.overRun(px_.data() + index(from, y), count,
                                      {static_cast<float>(from) + 0.5f, py});
        }
        for (int i = 0; i < count; ++i)
            put(index(from + i, y), colour(Vec2{static_cast<float>(from + i) + 0.5f, py}), 1.0f, mode);
    }
    void putRun(size_t at, int count, Color color, Blend mode) {
        float a = clamp01(color.a);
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
    void put(size_t at, Color color, float amount, Blend mode) {
        float a = clamp01(color.a * amount);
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
    void bleed(uint8_t* bytes, size_t stride) const;
    size_t index(int x, int y) const {
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    }

    int width_;
    int height_;
    std::vector<float> px_;
    std::vector<float> scanline_;  // reused by polygon fills
};

}  // namespace engine
