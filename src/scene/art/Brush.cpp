/*
 * Paints a dry-brush stroke by walking many small round dabs along a smoothed path, one row of
 * bristles at a time. stroke() turns the path into closely spaced samples, may fill a solid core,
 * then steps along the length and lets each bristle dab into a mask. The mask reaches the canvas
 * once, at the end. All variation comes from hashed noise on the seed, so the same brush and path
 * give the same stroke.
 */
#include "scene/art/Brush.h"

#include <algorithm>
#include <cmath>

#include "scene/art/Noise.h"

namespace scene {

namespace {

using engine::Vec2;

// One step of the smoothed path. smoothPath() fills position and width first, and adds normal and
// length once the neighbours are known.
struct Sample {
    Vec2 at;
    Vec2 normal;
    float width;
    float length;  // along the path from its start
};

// Passes exactly through p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the slopes there.
Vec2 catmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

// The path as a smooth polyline of about one pixel per piece.
std::vector<Sample> smoothPath(const std::vector<BrushPoint>& path) {
    std::vector<Sample> out;
    size_t n = path.size();
    auto point = [&](size_t i) { return path[std::min(i, n - 1)].at; };
    for (size_t i = 0; i + 1 < n; ++i) {
        // The curve needs a neighbour beyond each end, so the end point's inner neighbour is
        // reflected through it.
        Vec2 p0 = i == 0 ? point(0) * 2.0f - point(1) : point(i - 1);
        Vec2 p3 = i + 2 < n ? point(i + 2) : point(i + 1) * 2.0f - point(i);
        // A chord of 10.7 pixels gives 10 pieces, and even coincident points give one.
        int pieces = std::max(1, static_cast<int>((point(i + 1) - point(i)).length()));
        // k stops short of t = 1, because the next segment begins at that point; the last point of
        // the path is added after the loop.
        for (int k = 0; k < pieces; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(pieces);
            float w = path[i].width + (path[i + 1].width - path[i].width) * t;
            out.push_back({catmullRom(p0, point(i), point(i + 1), p3, t), {}, w, 0.0f});
        }
    }
    out.push_back({point(n - 1), {}, path.back().width, 0.0f});
    for (size_t i = 0; i < out.size(); ++i) {
        // The direction runs from the previous sample to the next, or one-sided at the ends; a
        // quarter turn of it gives the normal.
        Vec2 dir = out[std::min(i + 1, out.size() - 1)].at - out[i == 0 ? 0 : i - 1].at;
        out[i].normal = Vec2{-dir.y, dir.x}.normalized();
        if (i > 0) out[i].length = out[i - 1].length + (out[i].at - out[i - 1].at).length();
    }
    return out;
}

// Smooth noise along one bristle, in [0, 1).
float trail(float s, int bristle, uint32_t seed) {
    // The random values at the two whole numbers around s are joined by an ease curve, so the
    // noise has no kinks. At s = 2.5 the weight is 0.5, halfway between the values for 2 and 3.
    float f = std::floor(s), t = s - f;
    int i = static_cast<int>(f);
    float a = Noise::hash(i, bristle, seed), b = Noise::hash(i + 1, bristle, seed);
    return a + (b - a) * t * t * (3.0f - 2.0f * t);
}

// The blend of two unit normals is shorter than one, so it is normalized again.
Sample interpolate(const Sample& a, const Sample& b, float t) {
    return {a.at + (b.at - a.at) * t, (a.normal + (b.normal - a.normal) * t).normalized(),
            a.width + (b.width - a.width) * t, a.length + (b.length - a.length) * t};
}

// Keeps the most ink any bristle left on a pixel, so that one stroke never piles up over itself.
class Mask {
public:
    // Covers only the stroke's rectangle of the canvas; left and top turn canvas coordinates,
    // which dab() takes, into mask cells.
    Mask(int left, int top, int width, int height)
        : left_(left),
          top_(top),
          width_(width),
          height_(height),
          value_(static_cast<size_t>(width) * static_cast<size_t>(height), 0.0f) {}

    void dab(Vec2 c, float radius, float amount) {
        // Hairs thinner than a pixel would flicker between pixel centres. They are drawn at radius
        // 0.7 and made fainter by the ratio of areas: radius 0.35 keeps a quarter of the amount.
        if (radius < 0.7f) {
            amount *= radius * radius / 0.49f;
            radius = 0.7f;
        }
        // The edge fades over one pixel, from full cover at radius - 0.5 to none at radius + 0.5.
        float inner = std::max(radius - 0.5f, 0.0f), outer = radius + 0.5f;
        int y0 = std::max(0, static_cast<int>(c.y - outer) - top_);
        int y1 = std::min(height_, static_cast<int>(c.y + outer) + 1 - top_);
        for (int y = y0; y < y1; ++y) {
            float dy = static_cast<float>(y + top_) + 0.5f - c.y;
            float span = outer * outer - dy * dy;
            if (span <= 0.0f) continue;
            span = std::sqrt(span);
            float core = inner * inner - dy * dy;
            // With -1 the run below comes out empty, so rows without fully covered pixels take the
            // slow path throughout.
            core = core > 0.0f ? std::sqrt(core) : -1.0f;
            int x0 = std::max(0, static_cast<int>(c.x - span) - left_);
            int x1 = std::min(width_, static_cast<int>(c.x + span) + 1 - left_);
            // Pixels whose centres lie within `core` of the middle are fully covered.
            int c0 = std::max(x0, static_cast<int>(std::ceil(c.x - core - 0.5f)) - left_);
            int c1 = std::min(x1, static_cast<int>(std::floor(c.x + core - 0.5f)) + 1 - left_);
            float* row = value_.data() + static_cast<size_t>(y) * static_cast<size_t>(width_);
            for (int x = x0; x < x1; ++x) {
                // Fills the solid run without square roots. x then stands on the first pixel after
                // the run, which the code below handles unless the row has ended.
                if (x == c0 && c1 > c0) {
                    for (; x < c1; ++x)
                        row[x] = std::max(row[x], amount);
                    if (x >= x1) break;
                }
                float dx = static_cast<float>(x + left_) + 0.5f - c.x;
                float d2 = dx * dx + dy * dy;
                if (d2 >= outer * outer) continue;
                float cover = d2 <= inner * inner ? amount : (outer - std::sqrt(d2)) * amount;
                row[x] = std::max(row[x], cover);
            }
        }
    }

    // Each pixel is blended once, so translucent ink keeps an even tone where the bristles
    // overlap.
    void paint(engine::Painter& canvas, engine::Color ink) const {
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                float v =
                    value_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
                if (v > 0.0f) canvas.blend(x + left_, y + top_, ink.withAlpha(ink.a * v));
            }
        }
    }

private:
    int left_, top_, width_, height_;
    std::vector<float> value_;
};

// The loaded middle of the brush: solid, thinning out before the dry tail.
void layCore(engine::Painter& canvas, const std::vector<Sample>& line, float core, engine::Color ink) {
    std::vector<Vec2> side, other;
    float total = std::max(line.back().length, 1.0f);
    for (const Sample& s : line) {
        // The core has its full width up to 55% of the length, half of it at 70% and none from
        // 85%. The square root rounds the start over the first 4%.
        float u = s.length / total;
        float half = s.width * 0.5f * core * engine::clamp01((0.85f - u) / 0.3f) *
                     std::sqrt(engine::clamp01(u / 0.04f));
        side.push_back(s.at + s.normal * half);
        other.push_back(s.at - s.normal * half);
    }
    // Down one side and back up the other makes a single closed outline.
    side.insert(side.end(), other.rbegin(), other.rend());
    canvas.fill(side, ink);
}

}  // namespace

std::vector<Brush::Bristle> Brush::bristles(float maxWidth) const {
    // About one bristle per 2.5 pixels: a 50 pixel stroke gets 20, and from 100 pixels on the
    // count stays at 40.
    int count = std::clamp(static_cast<int>(maxWidth / 2.5f), 3, 40);
    float spacing = 2.0f / static_cast<float>(count);
    std::vector<Bristle> out;
    for (int k = 0; k < count; ++k) {
        auto random = [&](int salt) { return Noise::hash(k, salt, seed_); };
        // Each bristle sits in the middle of its slot, shifted by at most 0.3 of a slot, so
        // neighbours keep their order.
        float offset = -1.0f + spacing * (static_cast<float>(k) + 0.5f) + (random(1) - 0.5f) * spacing * 0.6f;
        float radius = maxWidth / static_cast<float>(count) * (0.65f + 0.4f * random(2));
        // The squared random value keeps most loads near full; even at dryness 1 none falls below
        // 0.7.
        float load = 1.0f - dryness * 0.3f * random(3) * random(3);
        float r = random(4);
        // At dryness 0 this is 1 and no bristle runs dry. Outer bristles end earlier, as the
        // factor doubles from the middle to the edge.
        float end = 1.0f - dryness * (0.15f + 0.85f * r * r) * (0.5f + 0.5f * std::abs(offset));
        out.push_back({offset, radius, load, end});
    }
    return out;
}

void Brush::stroke(engine::Painter& canvas, const std::vector<BrushPoint>& path) const {
    if (path.size() < 2) return;
    std::vector<Sample> line = smoothPath(path);
    float maxWidth = 0.0f;
    Vec2 lo = line.front().at, hi = lo;
    for (const Sample& s : line) {
        maxWidth = std::max(maxWidth, s.width);
        lo = {std::min(lo.x, s.at.x), std::min(lo.y, s.at.y)};
        hi = {std::max(hi.x, s.at.x), std::max(hi.y, s.at.y)};
    }
    if (maxWidth <= 0.0f) return;
    // More than half the width, which leaves room for wandering bristles and soft edges.
    float reach = maxWidth * 0.6f + 2.0f;
    int left = std::max(0, static_cast<int>(lo.x - reach));
    int top = std::max(0, static_cast<int>(lo.y - reach));
    int right = std::min(canvas.width(), static_cast<int>(hi.x + reach) + 1);
    int bottom = std::min(canvas.height(), static_cast<int>(hi.y + reach) + 1);
    if (right <= left || bottom <= top) return;
    // The core goes straight onto the canvas and the mask is blended over it later, so translucent
    // ink is denser where both lie.
    if (core > 0.0f) layCore(canvas, line, core, ink_);
    Mask mask(left, top, right - left, bottom - top);
    std::vector<Bristle> hairs = bristles(maxWidth);
    float total = std::max(line.back().length, 1.0f);
    size_t piece = 0;
    for (float along = 0.0f; along <= total;) {
        // The position only moves forward, so the search resumes where it stopped; the bound keeps
        // piece + 1 a valid sample.
        while (piece + 2 < line.size() && line[piece + 1].length < along)
            ++piece;
        const Sample& a = line[piece];
        const Sample& b = line[piece + 1];
        float span = b.length - a.length;
        Sample s = interpolate(a, b, span > 0.0f ? engine::clamp01((along - a.length) / span) : 0.0f);
        // Round ends: the brush touches down and lifts off as a disc, not a flat edge.
        float half = s.width * 0.5f;
        float fromEnd = std::min(along, total - along);
        // With half = 10 and 2 pixels to the end, k is 0.8 and the width shrinks to 0.6 of itself.
        // A zero width fails this test, so nothing is divided by zero.
        if (fromEnd < half) {
            float k = 1.0f - fromEnd / half;
            s.width *= std::sqrt(std::max(1.0f - k * k, 0.0f));
        }
        float press = s.width / maxWidth, u = along / total;
        for (size_t k = 0; k < hairs.size(); ++k) {
            const Bristle& h = hairs[k];
            // A dry bristle fades over the next 5% of the stroke: with end at 0.6 it is at half
            // strength at 0.625 and gone by 0.65.
            float fade = u < h.end ? 1.0f : 1.0f - (u - h.end) / 0.05f;
            if (fade <= 0.0f) continue;
            // Dry bristles skip along the paper in long gaps, the outer ones and the tail most.
            float gap = trail(along / (30.0f + 40.0f * h.load), static_cast<int>(k), seed_ + 17u);
            // At dryness 0.25 an edge bristle at the tail skips where the noise is below 0.31, a
            // middle one at the start only below about 0.013.
            if (gap < dryness * (0.15f + 0.85f * u) * (0.35f + 0.9f * std::abs(h.offset))) continue;
            float r = h.radius * press;
            // Bristles wander a little across the stroke, so streaks are never ruled lines.
            float wander = (trail(along / 45.0f, static_cast<int>(k) + 500, seed_) - 0.5f) * 3.0f /
                           static_cast<float>(hairs.size());
            Vec2 c = s.at + s.normal * ((h.offset + wander) * std::max(s.width * 0.5f - r * 0.5f, 0.0f));
            mask.dab(c, r, h.load * fade);
        }
        // Steps are shorter than the thinnest bristle's diameter, so dabs join into a line. The
        // 0.5 minimum keeps the loop moving where the width is zero.
        along += std::max(maxWidth / static_cast<float>(hairs.size()) * press * 0.9f, 0.5f);
    }
    mask.paint(canvas, ink_);
}

std::vector<BrushPoint> Brush::pressed(const std::vector<Vec2>& spine, float start, float middle, float end) {
    std::vector<BrushPoint> out;
    size_t n = spine.size();
    for (size_t i = 0; i < n; ++i) {
        float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        // The sine is 0 at both ends and 1 in the middle, where the two halves meet. For 2, 10, 1
        // the width is about 7.7 at a quarter and 7.4 at three quarters. The position counts
        // points, not distance; a lone point gets the start width.
        float w = t < 0.5f ? start + (middle - start) * std::sin(t * engine::kPi)
                           : end + (middle - end) * std::sin(t * engine::kPi);
        out.push_back({spine[i], w});
    }
    return out;
}

}  // namespace scene
