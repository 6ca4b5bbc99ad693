/*
 * Turns an outline's signed distance, negative inside, into pixel coverage and blends paint over
 * the texture by it. A public call widens the shape's bounds by as far as its effect reaches,
 * blocks() clips that box and cuts it up, and coverBlock() or inkBlock() skips, fills or samples
 * each piece. Coordinates stay relative to the area until a row's address is formed, where left_
 * and top_ are added. Falloff holds the distance rules, and its empty() and solid() must agree
 * with coverage(), or whole blocks would come out wrong.
 */
#include "scene/art/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace scene {

using engine::Color;
using engine::Paint;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kBlock = 8;
// Half a block's diagonal per pixel of its side: no pixel of the block is further from its centre.
constexpr float kReachPerPixel = 0.7072f;
// A distance that is only estimated (the engine's ellipse) may change faster than the point moves, so
// no block of such a shape is decided whole.
constexpr float kUnbounded = 1e30f;

float reachOf(const Outline& shape, int x0, int y0, int x1, int y1) {
    if (!shape.exact()) return kUnbounded;
    return kReachPerPixel * static_cast<float>(std::max(x1 - x0, y1 - y0));
}

// With the arguments in this order NaN comes out as 0, because the comparison inside std::max is
// false.
float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// Rounds to nearest: 0.5 gives 128, and 1 gives 255 because 255.5 is cut down.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

Rect grown(Rect r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

}  // namespace

struct Rasterizer::Falloff {
    enum class Kind { Edge, Band, Glow, Soft };
    Kind kind;
    float size;  // half the band's width, the glow's radius or the shadow's softness

    // `d` is in pixels. Glow and Soft divide by `size`, so it must be positive for them; glow()
    // and shadow() turn other values into a plain fill.
    float coverage(float d) const {
        switch (kind) {
            case Kind::Edge:
                // A ramp one pixel wide centred on the outline: 1 at d = -0.5, a half on the edge,
                // 0 at 0.5.
                return clamp01(0.5f - d);
            case Kind::Band:
                return clamp01(0.5f - (std::abs(d) - size));
            case Kind::Glow: {
                if (d <= 0.0f) return 1.0f;
                // Squaring makes the light drop quickly: halfway out, coverage is 0.25.
                float fade = clamp01(1.0f - d / size);
                return fade * fade;
            }
            case Kind::Soft: {
                // A smooth step across twice the softness, from 1 at -size through a half on the
                // edge to 0 at +size.
                float t = clamp01((d + size) / (2.0f * size));
                return 1.0f - t * t * (3.0f - 2.0f * t);
            }
        }
        return 0.0f;
    }
    // Whether every distance in [lo, hi] gives coverage 0, or 1. A band covers by |d|.
    bool empty(float lo, float hi) const {
        if (kind != Kind::Band) return lo >= (kind == Kind::Edge ? 0.5f : size);
        // The smallest |d| in the interval, which is 0 when it crosses the outline; [-9, -4] gives
        // 4.
        float nearest = lo > 0.0f ? lo : (hi < 0.0f ? -hi : 0.0f);
        return nearest >= size + 0.5f;
    }
    bool solid(float lo, float hi) const {
        switch (kind) {
            case Kind::Edge:
                return hi <= -0.5f;
            case Kind::Band:
                // The end farther from the outline decides. For a band narrower than one pixel the
                // limit is negative, so it is never solid.
                return std::max(std::abs(lo), std::abs(hi)) <= size - 0.5f;
            case Kind::Glow:
                return hi <= 0.0f;
            case Kind::Soft:
                return hi <= -size;
        }
        return false;
    }
};

// Rounds the area outwards to whole pixels and clips it to the texture: x = 2.3 with width 4
// covers columns 2 to 6, a width of 5. An area wholly outside gets a size of 0, and blocks() then
// visits nothing.
Rasterizer::Rasterizer(engine::Texture& target, Rect area) : target_(target) {
    left_ = std::clamp(static_cast<int>(std::floor(area.x)), 0, target.width());
    top_ = std::clamp(static_cast<int>(std::floor(area.y)), 0, target.height());
    width_ = std::max(0, std::clamp(static_cast<int>(std::ceil(area.x + area.w)), 0, target.width()) - left_);
    height_ =
        std::max(0, std::clamp(static_cast<int>(std::ceil(area.y + area.h)), 0, target.height()) - top_);
}

void Rasterizer::blend(uint8_t* p, Color color, float coverage) const {
    float sa = clamp01(color.a * coverage);
    if (sa <= 0.0f) return;
    // Nearly opaque paint replaces the pixel, which saves reading and dividing.
    if (sa >= 0.999f) {
        p[0] = toByte(color.r);
        p[1] = toByte(color.g);
        p[2] = toByte(color.b);
        p[3] = 255;
        return;
    }
    float da = static_cast<float>(p[3]) * (1.0f / 255.0f);
    // What the old pixel still contributes. With both alphas 0.5, keep is 0.25 and the new alpha
    // 0.75. The colours are divided by that alpha because they are stored unmultiplied; it cannot
    // be 0, since `sa` is positive here.
    float keep = da * (1.0f - sa);
    float outA = sa + keep;
    float inv = 1.0f / outA;
    p[0] = toByte((color.r * sa + static_cast<float>(p[0]) * (1.0f / 255.0f) * keep) * inv);
    p[1] = toByte((color.g * sa + static_cast<float>(p[1]) * (1.0f / 255.0f) * keep) * inv);
    p[2] = toByte((color.b * sa + static_cast<float>(p[2]) * (1.0f / 255.0f) * keep) * inv);
    p[3] = toByte(outA);
}

// Blocks are counted from the clipped box's corner, not from a fixed grid, and the last in a row
// or column may be smaller: columns 3 to 13 give 3 to 10 and 11 to 13. They do not overlap, so no
// pixel is blended twice.
template <class Visit>
void Rasterizer::blocks(Rect box, const Visit& visit) const {
    int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.w)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.h)));
    for (int by = y0; by < y1; by += kBlock)
        for (int bx = x0; bx < x1; bx += kBlock)
            visit(bx, by, std::min(bx + kBlock, x1), std::min(by + kBlock, y1));
}

// An inexact shape may not quarter, as its smaller blocks could not be decided either.
void Rasterizer::cover(const Outline& shape, Rect box, const Paint& paint, const Falloff& falloff) {
    blocks(box, [&](int x0, int y0, int x1, int y1) {
        coverBlock(shape, x0, y0, x1, y1, paint, falloff, shape.exact());
    });
}

void Rasterizer::coverBlock(const Outline& shape, int x0, int y0, int x1, int y1, const Paint& paint,
                            const Falloff& falloff, bool mayQuarter) {
    Vec2 centre{0.5f * static_cast<float>(x0 + x1), 0.5f * static_cast<float>(y0 + y1)};
    float reach = reachOf(shape, x0, y0, x1, y1);
    float d = shape.distance(centre);
    // A true distance changes no faster than the point moves, so the whole block lies within d
    // plus or minus reach. For a fill, d = 7 on a full block leaves at least 1.34, beyond the 0.5
    // limit, and nothing is sampled.
    if (falloff.empty(d - reach, d + reach)) return;
    bool solid = falloff.solid(d - reach, d + reach);
    if (!solid && mayQuarter && x1 - x0 > kBlock / 2 && y1 - y0 > kBlock / 2) {
        // An edge runs near: the quarters of the block may still be decided whole.
        int mx = x0 + kBlock / 2, my = y0 + kBlock / 2;
        // The quarters share no pixels, and `false` stops them from splitting again.
        coverBlock(shape, x0, y0, mx, my, paint, falloff, false);
        coverBlock(shape, mx, y0, x1, my, paint, falloff, false);
        coverBlock(shape, x0, my, mx, y1, paint, falloff, false);
        coverBlock(shape, mx, my, x1, y1, paint, falloff, false);
        return;
    }
    uint8_t* pixels = target_.editPixels().data();
    const size_t stride = static_cast<size_t>(target_.width()) * 4;
    const bool flat = paint.kind == Paint::Kind::Solid;
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(top_ + y) * stride + static_cast<size_t>(left_) * 4;
        for (int x = x0; x < x1; ++x) {
            Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Sampled at the pixel's centre. A solid block skips the distance call, and a flat
            // colour skips paint.at() below.
            float c = solid ? 1.0f : falloff.coverage(shape.distance(p));
            if (c <= 0.0f) continue;
            blend(row + static_cast<size_t>(x) * 4, flat ? paint.color : paint.at(p), c);
        }
    }
}

// Follows coverBlock, but one distance per pixel serves both the fill and its outline.
void Rasterizer::inkBlock(const Outline& shape, int x0, int y0, int x1, int y1, const Paint& paint,
                          float half, Color outline, bool mayQuarter) {
    Vec2 centre{0.5f * static_cast<float>(x0 + x1), 0.5f * static_cast<float>(y0 + y1)};
    float reach = reachOf(shape, x0, y0, x1, y1);
    float d = shape.distance(centre);
    float edge = half + 0.5f;  // beyond it neither the fill nor the outline reaches
    if (d - reach >= edge) return;
    // So far inside that the fill is complete and the outline does not reach; with half = 1 that
    // means at least 1.5 pixels deep.
    bool deep = d + reach <= -edge;
    if (!deep && mayQuarter && x1 - x0 > kBlock / 2 && y1 - y0 > kBlock / 2) {
        int mx = x0 + kBlock / 2, my = y0 + kBlock / 2;
        inkBlock(shape, x0, y0, mx, my, paint, half, outline, false);
        inkBlock(shape, mx, y0, x1, my, paint, half, outline, false);
        inkBlock(shape, x0, my, mx, y1, paint, half, outline, false);
        inkBlock(shape, mx, my, x1, y1, paint, half, outline, false);
        return;
    }
    uint8_t* pixels = target_.editPixels().data();
    const size_t stride = static_cast<size_t>(target_.width()) * 4;
    const bool flat = paint.kind == Paint::Kind::Solid;
    for (int y = y0; y < y1; ++y) {
        uint8_t* row = pixels + static_cast<size_t>(top_ + y) * stride + static_cast<size_t>(left_) * 4;
        for (int x = x0; x < x1; ++x) {
            Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            uint8_t* px = row + static_cast<size_t>(x) * 4;
            if (deep) {
                blend(px, flat ? paint.color : paint.at(p), 1.0f);
                continue;
            }
            float dp = shape.distance(p);
            float inside = clamp01(0.5f - dp);
            // The fill must be blended before the line, so that the line lies over the fill's soft
            // edge.
            if (inside > 0.0f) blend(px, flat ? paint.color : paint.at(p), inside);
            float line = clamp01(0.5f - (std::abs(dp) - half));
            if (line > 0.0f) blend(px, outline, line);
        }
    }
}

// The extra pixel around the box leaves room for the half pixel of soft edge, here and in the
// calls below.
void Rasterizer::ink(const Outline& shape, const Paint& paint, float width, Color outline) {
    float half = width * 0.5f;
    blocks(grown(shape.bounds(), half + 1.0f), [&](int x0, int y0, int x1, int y1) {
        inkBlock(shape, x0, y0, x1, y1, paint, half, outline, shape.exact());
    });
}

void Rasterizer::fill(const Outline& shape, const Paint& paint) {
    cover(shape, grown(shape.bounds(), 1.0f), paint, {Falloff::Kind::Edge, 0.0f});
}

void Rasterizer::stroke(const Outline& shape, float width, const Paint& paint) {
    float half = width * 0.5f;
    cover(shape, grown(shape.bounds(), half + 1.0f), paint, {Falloff::Kind::Band, half});
}

void Rasterizer::glow(const Outline& shape, float radius, const Paint& paint) {
    if (radius <= 0.0f) return fill(shape, paint);
    cover(shape, grown(shape.bounds(), radius + 1.0f), paint, {Falloff::Kind::Glow, radius});
}

// The outline itself is moved, so its bounds and distances already include the offset.
void Rasterizer::shadow(const Outline& shape, Vec2 offset, float softness, Color color) {
    Outline moved = shape.moved(offset);
    if (softness <= 0.0f) return fill(moved, color);
    cover(moved, grown(moved.bounds(), softness + 1.0f), color, {Falloff::Kind::Soft, softness});
}

}  // namespace scene
