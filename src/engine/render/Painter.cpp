#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}
float fromByte(uint8_t v) {
    return static_cast<float>(v) / 255.0f;
}

// Coverage of a pixel whose centre lies `d` pixels outside an edge: a one-pixel ramp across it.
float edgeCoverage(float d) {
    return clamp01(0.5f - d);
}

float smoothstep(float lo, float hi, float x) {
    float t = clamp01((x - lo) / (hi - lo));
    return t * t * (3.0f - 2.0f * t);
}

Rect grown(Rect r, float by) {
    return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by};
}

}  // namespace

Painter::Painter(Texture& target) : target_(target), width_(target.width()), height_(target.height()) {}

Painter::Painter(Texture& target, Rect area) : target_(target) {
    left_ = std::clamp(static_cast<int>(std::floor(area.x)), 0, target.width());
    top_ = std::clamp(static_cast<int>(std::floor(area.y)), 0, target.height());
    width_ = std::clamp(static_cast<int>(std::ceil(area.x + area.w)), 0, target.width()) - left_;
    height_ = std::clamp(static_cast<int>(std::ceil(area.y + area.h)), 0, target.height()) - top_;
    width_ = std::max(width_, 0);
    height_ = std::max(height_, 0);
}

size_t Painter::offset(int x, int y) const {
    return (static_cast<size_t>(top_ + y) * static_cast<size_t>(target_.width()) +
            static_cast<size_t>(left_ + x)) *
           4;
}

void Painter::clear(Color color) {
    std::vector<uint8_t>& px = target_.editPixels();
    uint8_t c[4] = {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            std::copy(c, c + 4, px.begin() + static_cast<std::ptrdiff_t>(offset(x, y)));
}

Color Painter::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || !target_.hasPixels()) return Color::clear();
    const uint8_t* p = target_.pixels().data() + offset(x, y);
    return {fromByte(p[0]), fromByte(p[1]), fromByte(p[2]), fromByte(p[3])};
}

void Painter::blend(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || color.a <= 0.0f) return;
    uint8_t* p = target_.editPixels().data() + offset(x, y);
    float da = fromByte(p[3]);
    float sa = clamp01(color.a);
    float outA = sa + da * (1.0f - sa);
    if (outA <= 0.0f) return;
    auto channel = [&](float s, uint8_t d) { return (s * sa + fromByte(d) * da * (1.0f - sa)) / outA; };
    p[0] = toByte(channel(color.r, p[0]));
    p[1] = toByte(channel(color.g, p[1]));
    p[2] = toByte(channel(color.b, p[2]));
    p[3] = toByte(outA);
}

template <class Coverage>
void Painter::cover(Rect box, const Paint& paint, Coverage coverage) {
    int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    int x1 = std::min(width_, static_cast<int>(std::ceil(box.x + box.w)));
    int y1 = std::min(height_, static_cast<int>(std::ceil(box.y + box.h)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            float c = coverage(centre);
            if (c <= 0.0f) continue;
            Color colour = paint.at(centre);
            blend(x, y, colour.withAlpha(colour.a * c));
        }
    }
}

void Painter::fill(const Shape& shape, const Paint& paint) {
    cover(grown(shape.bounds(), 1.0f), paint, [&](Vec2 p) { return edgeCoverage(shape.distance(p)); });
}

void Painter::stroke(const Shape& shape, float width, const Paint& paint) {
    float half = width * 0.5f;
    cover(grown(shape.bounds(), half + 1.0f), paint,
          [&](Vec2 p) { return edgeCoverage(std::abs(shape.distance(p)) - half); });
}

void Painter::glow(const Shape& shape, float radius, const Paint& paint) {
    if (radius <= 0.0f) return fill(shape, paint);
    cover(grown(shape.bounds(), radius + 1.0f), paint, [&](Vec2 p) {
        float d = shape.distance(p);
        if (d <= 0.0f) return 1.0f;
        float fade = clamp01(1.0f - d / radius);
        return fade * fade;
    });
}

void Painter::shadow(const Shape& shape, Vec2 offset, float softness, Color color) {
    Shape moved = shape.moved(offset);
    if (softness <= 0.0f) return fill(moved, color);
    cover(grown(moved.bounds(), softness + 1.0f), color,
          [&](Vec2 p) { return 1.0f - smoothstep(-softness, softness, moved.distance(p)); });
}

void Painter::image(const Texture& source, Vec2 topLeft) {
    if (!source.hasPixels()) return;  // released after its upload
    int ox = static_cast<int>(std::lround(topLeft.x)), oy = static_cast<int>(std::lround(topLeft.y));
    const std::vector<uint8_t>& src = source.pixels();
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const uint8_t* s =
                src.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(source.width()) + static_cast<size_t>(x)) * 4;
            blend(ox + x, oy + y, {fromByte(s[0]), fromByte(s[1]), fromByte(s[2]), fromByte(s[3])});
        }
    }
}

void Painter::boxBlurPass(std::vector<float>& values, std::vector<float>& scratch, int half,
                          bool horizontal) const {
    int lines = horizontal ? height_ : width_;
    int length = horizontal ? width_ : height_;
    auto index = [&](int line, int i) {
        int x = horizontal ? i : line, y = horizontal ? line : i;
        return (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
    };
    float norm = 1.0f / static_cast<float>(2 * half + 1);
    for (int line = 0; line < lines; ++line) {
        for (int ch = 0; ch < 4; ++ch) {
            // A running sum over the window; samples beyond the edge count as transparent.
            float sum = 0.0f;
            for (int i = 0; i <= half && i < length; ++i)
                sum += values[index(line, i) + static_cast<size_t>(ch)];
            for (int i = 0; i < length; ++i) {
                scratch[index(line, i) + static_cast<size_t>(ch)] = sum * norm;
                int enter = i + half + 1, leave = i - half;
                if (enter < length) sum += values[index(line, enter) + static_cast<size_t>(ch)];
                if (leave >= 0) sum -= values[index(line, leave) + static_cast<size_t>(ch)];
            }
        }
    }
    values.swap(scratch);
}

void Painter::blur(float radius) {
    int half = static_cast<int>(std::lround(radius / 3.0f));
    if (half < 1 || width_ == 0 || height_ == 0) return;
    size_t count = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    std::vector<float> values(count), scratch(count);
    // Premultiplied while blurring, so that transparent pixels lend no colour.
    std::vector<uint8_t>& px = target_.editPixels();
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const uint8_t* p = px.data() + offset(x, y);
            float* v = values.data() +
                       (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
            float a = fromByte(p[3]);
            v[0] = fromByte(p[0]) * a;
            v[1] = fromByte(p[1]) * a;
            v[2] = fromByte(p[2]) * a;
            v[3] = a;
        }
    }
    for (int pass = 0; pass < 3; ++pass) {
        boxBlurPass(values, scratch, half, true);
        boxBlurPass(values, scratch, half, false);
    }
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            uint8_t* p = px.data() + offset(x, y);
            const float* v =
                values.data() +
                (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
            float a = v[3];
            float inv = a > 0.0f ? 1.0f / a : 0.0f;
            p[0] = toByte(v[0] * inv);
            p[1] = toByte(v[1] * inv);
            p[2] = toByte(v[2] * inv);
            p[3] = toByte(a);
        }
    }
}

}  // namespace engine
