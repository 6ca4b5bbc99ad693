/*
 * Rasterises shapes and polygons into a premultiplied float canvas and converts the result to
 * straight 8-bit texture pixels. The Shape calls give cover a Band and a coverage function of the
 * signed distance, and cover visits the pixels. Polygons instead have their edges summed by
 * accumulate into scanline_, which the polygon fill then reads row by row. Since the buffer is
 * premultiplied, pixel, draw and toTexture divide by alpha before handing a colour on. scanline_
 * is scratch memory shared by the polygon fills of one canvas, so two of them must not overlap in
 * time.
 */
#include "scene/art/InkCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

// Rises from 0 at `lo` to 1 at `hi`, flat at both ends. The two bounds must differ, since their
// difference is the divisor.
float smoothstep(float lo, float hi, float x) {
    float t = engine::clamp01((x - lo) / (hi - lo));
    return t * t * (3.0f - 2.0f * t);
}

// Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. Clamping
// first keeps the cast in range.
uint8_t toByte(float v) {
    return static_cast<uint8_t>(engine::clamp01(v) * 255.0f + 0.5f);
}

// Sums of `src` over the cells of a coarser grid along one axis; weights are the overlapped lengths.
void resampleLine(const float* src, int srcLength, size_t srcStride, float* dst, int dstLength,
                  size_t dstStride) {
    // Source cells per target cell. From 5 cells to 2 it is 2.5: target 0 takes cells 0 and 1 and
    // half of 2, target 1 the other half and cells 3 and 4.
    float scale = static_cast<float>(srcLength) / static_cast<float>(dstLength);
    for (int i = 0; i < dstLength; ++i) {
        float lo = static_cast<float>(i) * scale, hi = lo + scale;
        float sum[4] = {0, 0, 0, 0};
        for (int s = static_cast<int>(lo); s < srcLength && static_cast<float>(s) < hi; ++s) {
            // The length of source cell `s` that lies inside [lo, hi). These weights add up to
            // `scale`, which is why the sum is divided by it below.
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

// A paint's colour per pixel; gradients over a large area come from a table instead of their stops.
class Shader {
public:
    Shader(const Paint& paint, float area) : paint_(paint) {
        bool gradient = paint.kind != Paint::Kind::Solid;
        if (paint.kind == Paint::Kind::Linear) {
            axis_ = paint.to - paint.from;
            float lengthSquared = axis_.lengthSquared();
            gradient = lengthSquared > 0.0f;
            // With the axis divided by its squared length, a dot product gives the gradient
            // position directly. For an axis of (10, 0) it becomes (0.1, 0), and a point 5 along
            // it gets 0.5.
            if (gradient) axis_ = axis_ / lengthSquared;
        }
        if (paint.kind == Paint::Kind::Radial) gradient = paint.radius > 0.0f;
        table_ = gradient && area > 1200.0f;
        if (!table_) return;
        for (size_t i = 0; i < colours_.size(); ++i) {
            float t = static_cast<float>(i) / static_cast<float>(colours_.size() - 1);
            // A gradient's colour depends only on its position `t`, so sampling along the axis, or
            // along one radius, is enough for the whole plane.
            Vec2 at = paint.kind == Paint::Kind::Linear ? paint.from + (paint.to - paint.from) * t
                                                        : paint.from + Vec2{paint.radius * t, 0.0f};
            colours_[i] = paint.at(at);
        }
    }

    Color operator()(Vec2 p) const {
        if (paint_.kind == Paint::Kind::Solid) return paint_.color;
        if (!table_) return paint_.at(p);
        Vec2 d = p - paint_.from;
        float t = paint_.kind == Paint::Kind::Linear ? d.x * axis_.x + d.y * axis_.y : d.length() / paint_.radius;
        return colours_[static_cast<size_t>(engine::clamp01(t) * static_cast<float>(colours_.size() - 1) + 0.5f)];
    }

private:
    // Held by reference, so the paint must outlive the shader.
    const Paint& paint_;
    Vec2 axis_;
    bool table_ = false;
    std::array<Color, 256> colours_{};
};

float area(engine::Rect box) {
    return box.w * box.h;
}

// Adds one edge's signed area to a coverage accumulator of `width` cells per row (after the
// rasteriser of font-rs): a row's running sum is then the coverage of each pixel.
void accumulate(std::vector<float>& acc, int width, int rows, Vec2 a, Vec2 b) {
    // A level edge encloses no area within a row, and its slope below would divide by zero.
    if (std::abs(a.y - b.y) <= 1e-6f) return;
    float dir = 1.0f;
    // Edges are walked with y increasing and the original direction is kept as a sign, so the left
    // and right sides of a polygon cancel and the running sum returns to 0 beyond it.
    if (a.y > b.y) {
        std::swap(a, b);
        dir = -1.0f;
    }
    float dxdy = (b.x - a.x) / (b.y - a.y);
    float x = a.x;
    // An edge that starts above the first row is moved along its slope to y = 0: with a.y = -2 and
    // dxdy = 0.5, x grows by 1.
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
        // The edge stays within one column in this row. A vertical edge at x = 2.25 over the full
        // row adds 0.75 to cell 2 and 0.25 to cell 3, so the running sum reads 0.75, then 1 from
        // there on.
        if (x1i <= x0i + 1) {
            float xmf = 0.5f * (x + xNext) - x0Floor;
            line[x0i] += d - d * xmf;
            line[x0i + 1] += d * xmf;
        } else {
            // The edge crosses several columns, so its area is shared out: a0 for the first cell,
            // am for the last, s for each full one between. The shares add up to d. From x = 0 to
            // 2 over a full row they are 0.25, 0.5 and 0.25.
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

// A size of zero or less becomes 1, so the buffer is never empty. px_ is sized from width_ and
// height_, which must stay declared before it.
InkCanvas::InkCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      px_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0.0f) {}

// Coverage falls from 1 to 0 over the one pixel centred on the edge, which `grow` moves outwards.
// The Band must agree with the coverage function, because cover trusts it to skip or fill pixels
// without calling that function.
void InkCanvas::fill(const Shape& shape, const Paint& paint, Blend blend, float grow) {
    Band band{0.5f + grow, -kFar, -kFar, -0.5f + grow};
    Shader shader(paint, area(shape.bounds()));
    cover(
        shape, band, [grow](float d) { return engine::clamp01(0.5f - d + grow); }, shader, blend);
}

void InkCanvas::fill(const std::vector<Vec2>& polygon, const Paint& paint, Blend blend, float grow) {
    if (polygon.size() < 3) return;
    // Each edge becomes a segment 2 * grow wide, half of it outside the polygon. The interior is
    // then filled on top.
    if (grow > 0.0f)
        for (size_t i = 0; i < polygon.size(); ++i)
            fill(Shape::segment(polygon[i], polygon[(i + 1) % polygon.size()], grow * 2.0f), paint, blend);
    Vec2 lo = polygon.front(), hi = lo;
    for (Vec2 p : polygon) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    int left = static_cast<int>(std::floor(lo.x)) - 1;
    int top = std::max(0, static_cast<int>(std::floor(lo.y)));
    int bottom = std::min(height_, static_cast<int>(std::ceil(hi.y)) + 1);
    // Columns are not clipped to the canvas, because edges left of it still count in the running
    // sum. The spare cells on the right take the write one past an edge's own column, which would
    // otherwise land in the next row.
    int columns = static_cast<int>(std::ceil(hi.x)) - left + 3;
    if (bottom <= top || hi.x < 0.0f || lo.x >= static_cast<float>(width_)) return;
    int rows = bottom - top;
    // Clears what the last polygon left while reusing its memory.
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
            // The sign depends on which way the corners run, and overlapping windings can pass 1,
            // so the magnitude is taken and capped.
            float c = std::min(std::abs(sum), 1.0f);
            if (c < 1e-4f || px < 0 || px >= width_) continue;
            put(index(px, py), shader({static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f}), c, blend);
        }
    }
}

void InkCanvas::stroke(const Shape& shape, float width, const Paint& paint, Blend blend) {
    float half = width * 0.5f;
    // For a width of 4, paint is full where |d| is at most 1.5 and gone from 2.5 on, both outside
    // and in the hole. Below a width of 1 fullLo exceeds fullHi, so no pixel counts as full and
    // the coverage function settles the whole line.
    Band band{half + 0.5f, -(half + 0.5f), -(half - 0.5f), half - 0.5f};
    Shader shader(paint, area(shape.bounds()));
    cover(
        shape, band, [half](float d) { return engine::clamp01(0.5f - (std::abs(d) - half)); }, shader, blend);
}

void InkCanvas::glow(const Shape& shape, float radius, const Paint& paint, Blend blend) {
    // A zero radius would divide by zero in the fade below.
    if (radius <= 0.0f) return fill(shape, paint, blend);
    Band band{radius, -kFar, -kFar, 0.0f};
    Shader shader(paint, area(shape.bounds()) + radius * radius * 4.0f);
    cover(
        shape, band,
        [radius](float d) {
            float fade = engine::clamp01(1.0f - d / radius);
            // Squaring makes the light drop quickly near the shape: halfway out it is at 0.25.
            return fade * fade;
        },
        shader, blend);
}

void InkCanvas::shadow(const Shape& shape, Vec2 offset, float softness, Color color) {
    Shape moved = shape.moved(offset);
    if (softness <= 0.0f) return fill(moved, color);
    // The blur reaches `softness` to each side of the moved edge, where the shadow is at exactly
    // half strength.
    Band band{softness, -kFar, -kFar, -softness};
    cover(
        moved, band, [softness](float d) { return 1.0f - smoothstep(-softness, softness, d); },
        [color](Vec2) { return color; }, Blend::Over);
}

void InkCanvas::shadowBelow(const Shape& shape, Vec2 offset, float softness, Color color) {
    Shape moved = shape.moved(offset);
    // A pixel deeper than this inside the moved shape lies deeper than a pixel inside the shape itself.
    float hidden = -(offset.length() + 1.5f);
    // The hole has to start deeper than the blurred rim, or part of the fade would be lost. An
    // offset of 3 gives -4.5, which holds for a softness of 4, while a softness of 6 pushes it to
    // -6.01.
    Band band{softness, std::min(hidden, -softness - 0.01f), -kFar, -softness};
    cover(
        moved, band, [softness](float d) { return 1.0f - smoothstep(-softness, softness, d); },
        [color](Vec2) { return color; }, Blend::Over);
}

Color InkCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const float* p = px_.data() + index(x, y);
    if (p[3] <= 0.0f) return Color::clear();
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

float InkCanvas::alpha(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0.0f;
    return px_[index(x, y) + 3];
}

void InkCanvas::draw(const InkCanvas& source, int left, int top, float opacity, Blend mode) {
    // Clips to both canvases, so `left` and `top` may be negative: with left = -3, source column 3
    // lands in column 0.
    int x0 = std::max(0, -left), y0 = std::max(0, -top);
    int x1 = std::min(source.width_, width_ - left), y1 = std::min(source.height_, height_ - top);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float* s = source.px_.data() + source.index(x, y);
            if (s[3] <= 0.0f) continue;
            // put multiplies by alpha again, so it needs the straight colour.
            Color straight{s[0] / s[3], s[1] / s[3], s[2] / s[3], s[3]};
            put(index(x + left, y + top), straight, opacity, mode);
        }
    }
}

// Averages along rows first and then down columns, through a canvas with the new width and old
// height. Working on premultiplied values keeps clear pixels from tinting the average.
InkCanvas InkCanvas::downsampled(int width, int height) const {
    InkCanvas wide(width, height_);
    for (int y = 0; y < height_; ++y)
        resampleLine(px_.data() + index(0, y), width_, 4, wide.px_.data() + wide.index(0, y), wide.width_, 4);
    InkCanvas out(width, height);
    size_t stride = static_cast<size_t>(out.width_) * 4;
    for (int x = 0; x < out.width_; ++x)
        resampleLine(wide.px_.data() + wide.index(x, 0), height_, stride, out.px_.data() + out.index(x, 0),
                     out.height_, stride);
    return out;
}

engine::TexturePtr InkCanvas::toTexture(std::string name) const {
    auto texture = std::make_shared<engine::Texture>(width_, height_, std::move(name));
    std::vector<uint8_t>& bytes = texture->editPixels();
    const float* p = px_.data();
    uint8_t* b = bytes.data();
    bool anyClear = false;
    for (size_t i = 0, n = px_.size(); i < n; i += 4) {
        float a = p[i + 3];
        // Alpha this low would round to byte 0. bleed uses the same threshold to decide what is
        // visible, so the two must change together.
        if (a <= 0.5f / 255.0f) {
            anyClear = true;
            continue;
        }
        // Undoes the premultiplication and scales to bytes in one step: 0.25 at alpha 0.5 becomes
        // 0.25 * 510 = 127.5, stored as 128.
        float inv = 255.0f / a;
        b[i] = static_cast<uint8_t>(std::min(p[i] * inv, 255.0f) + 0.5f);
        b[i + 1] = static_cast<uint8_t>(std::min(p[i + 1] * inv, 255.0f) + 0.5f);
        b[i + 2] = static_cast<uint8_t>(std::min(p[i + 2] * inv, 255.0f) + 0.5f);
        b[i + 3] = toByte(a);
    }
    if (anyClear) bleed(bytes);
    return texture;
}

void InkCanvas::bleed(std::vector<uint8_t>& bytes) const {
    // A clear pixel next to a visible one takes the colour of its visible neighbours.
    auto visible = [&](int x, int y) { return px_[index(x, y) + 3] > 0.5f / 255.0f; };
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (visible(x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    near = nx >= 0 && ny >= 0 && nx < width_ && ny < height_ && visible(nx, ny);
                }
            if (!near) continue;
            float sum[4] = {0, 0, 0, 0};
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                    // Reads the float canvas and not the bytes, so colour spreads by one pixel
                    // only. The values are premultiplied, so stronger neighbours weigh more.
                    const float* n = px_.data() + index(nx, ny);
                    for (int c = 0; c < 4; ++c)
                        sum[c] += n[c];
                }
            }
            if (sum[3] <= 0.0f) continue;
            uint8_t* b = bytes.data() + index(x, y);
            // Only the three colour bytes are written; the pixel's alpha is left as it was.
            for (int c = 0; c < 3; ++c)
                b[c] = toByte(sum[c] / sum[3]);
        }
    }
}

}  // namespace scene
