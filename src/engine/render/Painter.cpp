/*
 * Paints shapes and polygons into premultiplied float pixels and turns the result into
 * straight-alpha texture bytes. Shape calls pick a falloff and a colour source and hand both to
 * the block walk in the header, while polygons gather edge areas in a scratch buffer and sum them
 * along each row. Both routes end in the same blending code, so paint order matters: each call
 * blends with what earlier calls left. Writing out divides the colour by alpha again, and the
 * bleed step must follow it because it fills pixels that the write has just cleared.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

uint8_t toByte(float v) {
    return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

// Sums of `src` over the cells of a coarser grid along one axis; weights are the overlapped lengths.
void resampleLine(const float* src, int srcLength, size_t srcStride, float* dst, int dstLength,
                  size_t dstStride) {
    // Source cells per destination cell. From 5 cells to 2 it is 2.5: the first result weighs
    // cells 0, 1, 2 by 1, 1, 0.5 and the second weighs cells 2, 3, 4 by 0.5, 1, 1.
    float scale = static_cast<float>(srcLength) / static_cast<float>(dstLength);
    for (int i = 0; i < dstLength; ++i) {
        float lo = static_cast<float>(i) * scale, hi = lo + scale;
        float sum[4] = {0, 0, 0, 0};
        // The bound on srcLength matters when rounding puts `hi` slightly past the last source
        // cell.
        for (int s = static_cast<int>(lo); s < srcLength && static_cast<float>(s) < hi; ++s) {
            float w = std::min(hi, static_cast<float>(s + 1)) - std::max(lo, static_cast<float>(s));
            const float* p = src + static_cast<size_t>(s) * srcStride;
            for (int c = 0; c < 4; ++c)
                sum[c] += p[c] * w;
        }
        float* q = dst + static_cast<size_t>(i) * dstStride;
        for (int c = 0; c < 4; ++c)
            q[c] = sum[c] / scale;
    }
}

float area(Rect box) {
    return box.w * box.h;
}

// Adds one edge's signed area to a coverage accumulator of `width` cells per row (after the
// rasteriser of font-rs): a row's running sum is then the coverage of each pixel.
void accumulate(std::vector<float>& acc, int width, int rows, Vec2 a, Vec2 b) {
    // A level edge covers no height, and the slope below would divide by almost zero.
    if (std::abs(a.y - b.y) <= 1e-6f) return;
    float dir = 1.0f;
    // The walk goes downwards, so `a` must be the upper end; `dir` keeps the original direction,
    // which lets opposite edges cancel in the running sum.
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1.0f;
    }
    float dxdy = (b.x - a.x) / (b.y - a.y);
    float x = a.x;
    // Starts the edge where it crosses y = 0: with a.y = -2 and a slope of 0.5, x moves by +1.
    if (a.y < 0.0f) x -= a.y * dxdy;
    int yEnd = std::min(rows, static_cast<int>(std::ceil(b.y)));
    for (int y = std::max(0, static_cast<int>(a.y)); y < yEnd; ++y) {
        float* line = acc.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        float dy = std::min(static_cast<float>(y + 1), b.y) - std::max(static_cast<float>(y), a.y);
        float xNext = x + dxdy * dy;
        float d = dy * dir;
        float x0 = std::min(x, xNext), x1 = std::max(x, xNext);
        float x0Floor = std::floor(x0);
        int x0i = static_cast<int>(x0Floor);
        float x1Ceil = std::ceil(x1);
        int x1i = static_cast<int>(x1Ceil);
        // The edge stays within one column in this row. A vertical edge at x = 2.25 over a full
        // row adds 0.75 to cell 2 and 0.25 to cell 3, so the running sum reads 0.75, then 1.
        if (x1i <= x0i + 1) {
            float xmf = 0.5f * (x + xNext) - x0Floor;
            line[x0i] += d - d * xmf;
            line[x0i + 1] += d * xmf;
        } else {
            // The edge crosses several columns, each taking a share of `d`. Going from x = 0.5 to
            // 2.5 over a full row adds 0.0625, 0.4375, 0.4375 and 0.0625; the shares must add up
            // to `d`, or the error would smear along the rest of the row.
            float s = 1.0f / (x1 - x0);
            float x0f = x0 - x0Floor;
            float a0 = 0.5f * s * (1.0f - x0f) * (1.0f - x0f);
            float x1f = x1 - x1Ceil + 1.0f;
            float am = 0.5f * s * x1f * x1f;
            line[x0i] += d * a0;
            if (x1i == x0i + 2) {
                line[x0i + 1] += d * (1.0f - a0 - am);
            } else {
                float a1 = s * (1.5f - x0f);
                line[x0i + 1] += d * (a1 - a0);
                for (int xi = x0i + 2; xi < x1i - 1; ++xi)
                    line[xi] += d * s;
                float a2 = a1 + static_cast<float>(x1i - x0i - 3) * s;
                line[x1i - 1] += d * (1.0f - a2 - am);
            }
            line[x1i] += d * am;
        }
        x = xNext;
    }
}

}  // namespace

// Keeps a reference to the paint, so the paint must outlive the shader. The table stays empty for
// solid paints, gradients without extent and small areas; those colours come from the paint
// itself.
Painter::Shader::Shader(const Paint& paint, float area) : paint_(paint), kind_(paint.kind) {
    bool gradient = false;
    if (kind_ == Paint::Kind::Linear) {
        axis_ = paint.to - paint.from;
        float lengthSquared = axis_.lengthSquared();
        gradient = lengthSquared > 0.0f;
        // Dividing by the squared length makes a plain dot product yield t: for an axis of (10, 0)
        // it becomes (0.1, 0), and a point 5 pixels along gives 0.5.
        if (gradient) axis_ = axis_ / lengthSquared;
    }
    if (kind_ == Paint::Kind::Radial) {
        gradient = paint.radius > 0.0f;
        if (gradient) axis_ = {1.0f / paint.radius, 0.0f};
    }
    if (!gradient || area <= 1200.0f) return;
    table_.resize(static_cast<size_t>(kLast) + 1);
    premultiplied_.reserve(table_.size() * 4);
    for (size_t i = 0; i < table_.size(); ++i) {
        float t = static_cast<float>(i) / kLast;
        // Samples along the axis, or along one radius, so entry 0 is the colour at t = 0 and the
        // last entry the colour at t = 1.
        Vec2 at = kind_ == Paint::Kind::Linear ? paint.from + (paint.to - paint.from) * t
                                               : paint.from + Vec2{paint.radius * t, 0.0f};
        table_[i] = paint.at(at);
        Color c = table_[i];
        // overRun reads this copy, which spares it the multiplication by alpha per pixel.
        premultiplied_.insert(premultiplied_.end(), {c.r * c.a, c.g * c.a, c.b * c.a, c.a});
    }
}

// Sizes below 1 become 1, so there is at least one pixel. px_ is sized from the clamped members,
// which must stay declared before it.
Painter::Painter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      px_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

Painter::Painter(const Texture& picture) : Painter(picture.width(), picture.height()) {
    if (!picture.hasPixels()) return;  // released after its upload
    const std::vector<uint8_t>& bytes = picture.pixels();
    for (size_t i = 0; i < px_.size(); i += 4) {
        // Straight bytes become premultiplied floats: a channel of 255 with alpha 51 is stored as
        // 1.0 * 0.2 = 0.2.
        float a = static_cast<float>(bytes[i + 3]) / 255.0f;
        for (size_t c = 0; c < 3; ++c)
            px_[i + c] = static_cast<float>(bytes[i + c]) / 255.0f * a;
        px_[i + 3] = a;
    }
}

// The area only decides whether a gradient gets a table. With no growth, a pixel centre on the
// edge is half covered and one half a pixel inside is fully covered.
void Painter::fill(const Shape& shape, const Paint& paint, Blend blend, float grow) {
    cover(shape, {Falloff::Kind::Edge, grow}, Shader(paint, area(shape.bounds())), blend);
}

void Painter::fill(const std::vector<Vec2>& polygon, const Paint& paint, Blend blend, float grow) {
    if (polygon.size() < 3) return;
    // Each stroke is twice `grow` wide because half of it falls inside the polygon. Neighbouring
    // strokes overlap at the corners and blend there more than once.
    if (grow > 0.0f)
        for (size_t i = 0; i < polygon.size(); ++i)
            fill(Shape::segment(polygon[i], polygon[(i + 1) % polygon.size()], grow * 2.0f), paint, blend);
    Vec2 lo = polygon.front(), hi = lo;
    for (Vec2 p : polygon) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Rows are clipped to the picture, but columns are not: the running sum needs the edges left
    // of x = 0 too. The spare columns leave room for the cell that accumulate writes to the right
    // of an edge.
    int left = static_cast<int>(std::floor(lo.x)) - 1;
    int top = std::max(0, static_cast<int>(std::floor(lo.y)));
    int bottom = std::min(height_, static_cast<int>(std::ceil(hi.y)) + 1);
    int columns = static_cast<int>(std::ceil(hi.x)) - left + 3;
    if (bottom <= top || hi.x < 0.0f || lo.x >= static_cast<float>(width_)) return;
    int rows = bottom - top;
    // Clears what the previous polygon left, since accumulate only adds.
    scanline_.assign(static_cast<size_t>(columns) * static_cast<size_t>(rows) + 1, 0.0f);
    Vec2 origin{static_cast<float>(left), static_cast<float>(top)};
    for (size_t i = 0; i < polygon.size(); ++i)
        accumulate(scanline_, columns, rows, polygon[i] - origin, polygon[(i + 1) % polygon.size()] - origin);
    Shader shader(paint, (hi.x - lo.x) * (hi.y - lo.y));
    for (int y = 0; y < rows; ++y) {
        const float* line = scanline_.data() + static_cast<size_t>(y) * static_cast<size_t>(columns);
        float sum = 0.0f;
        int py = top + y;
        for (int x = 0; x < columns; ++x) {
            sum += line[x];
            int px = left + x;
            // The sign depends on the corner order, so either winding fills; an area wound twice
            // sums to 2 and is capped at 1.
            float c = std::min(std::abs(sum), 1.0f);
            // Skipping comes after the addition, so cells outside the picture still count towards
            // those inside.
            if (c < 1e-4f || px < 0 || px >= width_) continue;
            put(index(px, py), shader({static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f}), c,
                blend);
        }
    }
}

// The band reaches half the width to each side: at width 3, coverage is full up to 1 pixel from
// the outline, half at 1.5 and gone at 2.
void Painter::stroke(const Shape& shape, float width, const Paint& paint, Blend blend) {
    cover(shape, {Falloff::Kind::Band, width * 0.5f}, Shader(paint, area(shape.bounds())), blend);
}

void Painter::ink(const Shape& shape, const Paint& paint, float width, Color outline) {
    float half = width * 0.5f;
    float edge = half + 0.5f;  // beyond it neither the fill nor the outline reaches
    Shader shader(paint, area(shape.bounds()));
    auto empty = [edge](float lo, float) { return lo >= edge; };
    // At this depth the fill is complete and the outline has faded out, so the whole block can
    // take the paint alone.
    auto deep = [edge](float, float hi) { return hi <= -edge; };
    blocks(shape, edge, empty, deep, [&](int x0, int y0, int x1, int y1, bool whole) {
        for (int y = y0; y < y1; ++y) {
            if (whole) {
                paintRun(x0, x1 - x0, y, shader, Blend::Over);
                continue;
            }
            for (int x = x0; x < x1; ++x) {
                Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // One distance serves both layers; the fill goes first so that the outline lies
                // over it.
                float d = shape.distance(p);
                float inside = clamp01(0.5f - d);
                if (inside > 0.0f) put(index(x, y), shader(p), inside, Blend::Over);
                float line = clamp01(0.5f - (std::abs(d) - half));
                if (line > 0.0f) put(index(x, y), outline, line, Blend::Over);
            }
        }
    });
}

// Fades with the square of the remaining distance: at radius 10, a pixel 5 beyond the edge gets
// 0.25. A radius of zero would divide by zero in the falloff, hence the plain fill.
void Painter::glow(const Shape& shape, float radius, const Paint& paint, Blend blend) {
    if (radius <= 0.0f) return fill(shape, paint, blend);
    cover(shape, {Falloff::Kind::Glow, radius}, Shader(paint, area(shape.bounds()) + radius * radius * 4.0f),
          blend);
}

void Painter::shadow(const Shape& shape, Vec2 offset, float softness, Color color) {
    Shape moved = shape.moved(offset);
    // The soft falloff divides by the softness. Above zero, coverage runs from full at `softness`
    // inside the edge through half on it to nothing at `softness` outside.
    if (softness <= 0.0f) return fill(moved, color);
    cover(
        moved, {Falloff::Kind::Soft, softness}, [color](Vec2) { return color; }, Blend::Over);
}

void Painter::shadowBelow(const Shape& shape, Vec2 offset, float softness, Color color) {
    Shape moved = shape.moved(offset);
    // A pixel deeper than this inside the moved shape lies deeper than a pixel inside the shape itself.
    float hidden = -(offset.length() + 1.5f);
    // The skipped depth never cuts into the blurred band. An offset of (3, 4) gives -6.5, which
    // holds for softness 4, while softness 10 pushes it to -10.01.
    Falloff falloff{Falloff::Kind::Soft, softness, std::min(hidden, -softness - 0.01f)};
    cover(
        moved, falloff, [color](Vec2) { return color; }, Blend::Over);
}

Color Painter::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const float* p = px_.data() + index(x, y);
    // Without alpha there is no colour to recover, and the division below would fail.
    if (p[3] <= 0.0f) return Color::clear();
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

float Painter::alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return px_[index(x, y) + 3];
}

// Averages rows first, then columns. Working on premultiplied values weighs each colour by its
// alpha, so clear pixels do not tint the result.
Painter Painter::downsampled(int width, int height) const {
    Painter wide(width, height_);
    for (int y = 0; y < height_; ++y)
        resampleLine(px_.data() + index(0, y), width_, 4, wide.px_.data() + wide.index(0, y), wide.width_, 4);
    Painter out(width, height);
    // `wide` and `out` clamp the same width, so one stride steps down a column in both.
    size_t stride = static_cast<size_t>(out.width_) * 4;
    for (int x = 0; x < out.width_; ++x)
        resampleLine(wide.px_.data() + wide.index(x, 0), height_, stride, out.px_.data() + out.index(x, 0),
                     out.height_, stride);
    return out;
}

void Painter::writeTo(Texture& target, int left, int top, Edges edges) const {
    size_t stride = static_cast<size_t>(target.width()) * 4;
    uint8_t* origin =
        target.editPixels().data() + static_cast<size_t>(top) * stride + static_cast<size_t>(left) * 4;
    bool anyClear = false;
    for (int y = 0; y < height_; ++y) {
        const float* p = px_.data() + index(0, y);
        uint8_t* b = origin + static_cast<size_t>(y) * stride;
        for (int x = 0; x < width_; ++x, p += 4, b += 4) {
            float a = p[3];
            // With AsPainted, a pixel whose alpha byte rounds to 0 still gets its colour bytes.
            if (a <= (edges == Edges::Bleed ? 0.5f / 255.0f : 0.0f)) {
                b[0] = b[1] = b[2] = b[3] = 0;
                anyClear = true;
                continue;
            }
            // Undoes the premultiplication and scales to bytes in one factor: 0.25 at alpha 0.5
            // gives 0.25 * 510 = 127.5, stored as 128.
            float inv = 255.0f / a;
            b[0] = static_cast<uint8_t>(std::min(p[0] * inv, 255.0f) + 0.5f);
            b[1] = static_cast<uint8_t>(std::min(p[1] * inv, 255.0f) + 0.5f);
            b[2] = static_cast<uint8_t>(std::min(p[2] * inv, 255.0f) + 0.5f);
            b[3] = toByte(a);
        }
    }
    if (anyClear && edges == Edges::Bleed) bleed(origin, stride);
}

// Reads the float pixels rather than the bytes, so filled colours do not spread further than one
// pixel. Alpha bytes stay 0.
void Painter::bleed(uint8_t* bytes, size_t stride) const {
    // A clear pixel next to a visible one takes the colour of its visible neighbours.
    size_t w = static_cast<size_t>(width_), h = static_cast<size_t>(height_);
    std::vector<uint8_t> visible(w * h), across(w * h);
    // Must use the same threshold as writeTo, so that both agree on which pixels are clear.
    for (size_t i = 0; i < w * h; ++i)
        visible[i] = px_[i * 4 + 3] > 0.5f / 255.0f ? 1 : 0;
    for (size_t y = 0; y < h; ++y)
        for (size_t x = 0; x < w; ++x) {
            size_t i = y * w + x;
            across[i] = visible[i] | (x > 0 ? visible[i - 1] : 0) | (x + 1 < w ? visible[i + 1] : 0);
        }
    for (size_t y = 0; y < h; ++y) {
        for (size_t x = 0; x < w; ++x) {
            size_t i = y * w + x;
            if (visible[i]) continue;
            // `across` already joins left and right, so joining three rows of it tests the whole 3
            // x 3 neighbourhood.
            if (!(across[i] | (y > 0 ? across[i - w] : 0) | (y + 1 < h ? across[i + w] : 0))) continue;
            float sum[4] = {0, 0, 0, 0};
            for (size_t ny = y > 0 ? y - 1 : 0; ny <= std::min(y + 1, h - 1); ++ny)
                for (size_t nx = x > 0 ? x - 1 : 0; nx <= std::min(x + 1, w - 1); ++nx) {
                    const float* n = px_.data() + (ny * w + nx) * 4;
                    for (int c = 0; c < 4; ++c)
                        sum[c] += n[c];
                }
            // Dividing summed colour by summed alpha lets stronger neighbours count more: alphas 1
            // and 0.25 weigh 0.8 and 0.2.
            if (sum[3] <= 0.0f) continue;
            uint8_t* b = bytes + y * stride + x * 4;
            for (int c = 0; c < 3; ++c)
                b[c] = toByte(sum[c] / sum[3]);
        }
    }
}

}  // namespace engine
