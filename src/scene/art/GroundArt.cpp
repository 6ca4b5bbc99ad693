#include "scene/art/GroundArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "combat/ArenaEdge.h"
#include "engine/RandomGenerator.h"
#include "engine/render/Painter.h"
#include "scene/art/ArenaWallArt.h"
#include "scene/art/NoiseField.h"
#include "scene/art/Palette.h"
#include "scene/art/Paving.h"
#include "scene/art/ValueNoise.h"

namespace scene {

using engine::Color;
using engine::Shape;
using engine::Vec2;
using P = Palette;

namespace {

static_assert(GroundArt::kWidth ==
              static_cast<int>(2.0f * ArenaEdge::kGroundHalfWidth * GroundArt::kPixelsPerUnit));
static_assert(GroundArt::kHeight ==
              static_cast<int>(2.0f * ArenaEdge::kGroundHalfHeight * GroundArt::kPixelsPerUnit));

constexpr size_t kGrainLength = 997;  // a prime, so rows of grain do not line up

// In plain arithmetic, so that the per-pixel loops have no comparisons and the compiler can run
// them four pixels at a time.
float lower(float a, float b) {
    return 0.5f * (a + b - std::fabs(a - b));
}
float clamp01(float v) {
    return 0.5f * (std::fabs(v) - std::fabs(v - 1.0f) + 1.0f);
}

uint8_t byte(float v) {
    return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

// std::floor may be a library call on the default target; this runs for every pixel.
int floorToInt(float v) {
    int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}

// 0 at the border, 1 from `reach` pixels in.
float edgeFade(int i, int length, float reach) {
    return std::clamp(static_cast<float>(std::min(i, length - 1 - i)) / reach, 0.0f, 1.0f);
}

// One pixel row of the ground, worked through in passes over plain arrays: only the stone look-up is
// not a straight loop of arithmetic.
struct Row {
    explicit Row(size_t width)
        : shade(width),
          drift(width),
          u(width),
          v(width),
          paved(width),
          stoneR(width),
          stoneG(width),
          stoneB(width),
          dry(width),
          damp(width),
          joint(width),
          stone(width),
          cover(width),
          red(width),
          green(width),
          blue(width) {}

    std::vector<float> shade, drift;                    // the slow fields along the row
    std::vector<float> u, v;                            // the pixel within its stone, pixels from its corner
    std::vector<float> paved;                           // 1 on a stone's cell
    std::vector<float> stoneR, stoneG, stoneB;          // that stone's colour
    std::vector<float> dry, damp, joint, stone, cover;  // how much of each material shows
    std::vector<float> red, green, blue;                // the result
};

// Which stone each pixel falls in; the joints wander with the slow fields.
void locate(Row& row, const Paving& paving, const GroundStyle& s, float y) {
    const float warp = 2.0f * s.warp, perHeight = 1.0f / s.tileHeight, perWidth = 1.0f / s.tileWidth;
    for (size_t x = 0; x < row.u.size(); ++x) {
        float yy = y + (row.shade[x] - 0.5f) * warp;
        int r = floorToInt(yy * perHeight);
        float xx = static_cast<float>(x) + paving.shift(r) + (row.drift[x] - 0.5f) * warp;
        int c = floorToInt(xx * perWidth);
        const Paving::Cell& cell = paving.cell(c, r);
        row.u[x] = xx - static_cast<float>(c) * s.tileWidth;
        row.v[x] = yy - static_cast<float>(r) * s.tileHeight;
        row.paved[x] = cell.paved;
        row.stoneR[x] = cell.red;
        row.stoneG[x] = cell.green;
        row.stoneB[x] = cell.blue;
    }
}

// How much of each material shows at each pixel: soil (dry and damp), joint, stone, drift. The
// arrays are parameters that promise not to overlap, so that the compiler runs the loop four pixels
// at a time.
void weigh(const GroundStyle& s, size_t width, const float* __restrict shade, const float* __restrict drift,
           const float* __restrict uOf, const float* __restrict vOf, const float* __restrict paved,
           const float* __restrict grain, float* __restrict dry, float* __restrict damp,
           float* __restrict joint, float* __restrict stone, float* __restrict cover) {
    const float tw = s.tileWidth, th = s.tileHeight, half = s.jointWidth * 0.5f;
    const float driftLine = 0.5f + (0.5f - s.driftCover) * 0.45f;
    for (size_t x = 0; x < width; ++x) {
        float k = shade[x];
        float mud = clamp01((k - 0.25f) * 2.0f);
        float u = uOf[x], v = vOf[x];
        float edge = lower(lower(u, tw - u), lower(v, th - v));
        float inside = clamp01((edge - half) * (1.0f / 1.5f));
        // Lit from the top-left: a bright rim there, a dark one at the bottom-right.
        float bevel = 1.0f + 0.14f * clamp01(1.0f - v * 0.2f) + 0.06f * clamp01(1.0f - u * 0.2f) -
                      0.16f * clamp01(1.0f - (th - v) * 0.2f) - 0.08f * clamp01(1.0f - (tw - u) * 0.2f);
        // The drift's edge is ragged: the grain nudges it pixel by pixel.
        float drifted = clamp01((drift[x] + grain[x] * 0.3f - driftLine) * (1.0f / 0.035f) + 0.5f) * 0.9f;
        float under = 1.0f - drifted, bare = (1.0f - paved[x]) * under;
        dry[x] = (1.0f - mud) * bare;
        damp[x] = mud * bare;
        joint[x] = paved[x] * (1.0f - inside) * under;
        stone[x] = paved[x] * inside * (0.85f + 0.3f * k) * bevel * under;
        cover[x] = drifted * (0.9f + 0.2f * k);
    }
}

// One colour channel from the weights: `stone` holds each pixel's stone.
void mix(size_t width, const float* __restrict dryWeight, const float* __restrict dampWeight,
         const float* __restrict jointWeight, const float* __restrict stoneWeight,
         const float* __restrict coverWeight, const float* __restrict stone, float dry, float damp,
         float joint, float drift, float* __restrict out) {
    for (size_t x = 0; x < width; ++x)
        out[x] = dry * dryWeight[x] + damp * dampWeight[x] + joint * jointWeight[x] +
                 stone[x] * stoneWeight[x] + drift * coverWeight[x];
}

void mix(const Row& row, const std::vector<float>& stone, float dry, float damp, float joint, float drift,
         std::vector<float>& out) {
    mix(row.u.size(), row.dry.data(), row.damp.data(), row.joint.data(), row.stone.data(), row.cover.data(),
        stone.data(), dry, damp, joint, drift, out.data());
}

void colour(Row& row, const GroundStyle& s, const float* grain) {
    weigh(s, row.u.size(), row.shade.data(), row.drift.data(), row.u.data(), row.v.data(), row.paved.data(),
          grain, row.dry.data(), row.damp.data(), row.joint.data(), row.stone.data(), row.cover.data());
    mix(row, row.stoneR, s.soilDark.r, s.soil.r, s.joint.r, s.drift.r, row.red);
    mix(row, row.stoneG, s.soilDark.g, s.soil.g, s.joint.g, s.drift.g, row.green);
    mix(row, row.stoneB, s.soilDark.b, s.soil.b, s.joint.b, s.drift.b, row.blue);
}

// A faded double ring round the middle of the ground, flattened into the arena's slant.
void emblem(Row& row, const GroundStyle& s, float dy, float radius) {
    const float cx = 0.5f * static_cast<float>(row.u.size());
    const float reach = radius + 14.0f;
    for (size_t x = 0; x < row.u.size(); ++x) {
        float dx = static_cast<float>(x) - cx;
        if (std::abs(dx) > reach) continue;
        float r = std::sqrt(dx * dx + dy * dy);
        float band = std::max(clamp01(1.0f - std::abs(r - radius) / 9.0f),
                              0.6f * clamp01(1.0f - std::abs(r - radius * 0.82f) / 4.0f));
        float t = band * s.emblem.a * (0.6f + 0.4f * row.shade[x]);
        row.red[x] += (s.emblem.r - row.red[x]) * t;
        row.green[x] += (s.emblem.g - row.green[x]) * t;
        row.blue[x] += (s.emblem.b - row.blue[x]) * t;
    }
}

// Into the image, darkened towards its borders and grained.
void write(const Row& row, uint8_t* out, const std::vector<float>& fadeX, float fadeY, const float* grain) {
    const float *red = row.red.data(), *green = row.green.data(), *blue = row.blue.data(),
                *fade = fadeX.data();
    const size_t width = row.red.size();
    for (size_t x = 0; x < width; ++x, out += 4) {
        float light = 0.66f + 0.26f * lower(fade[x], fadeY);
        out[0] = byte(red[x] * light + grain[x]);
        out[1] = byte(green[x] * light + grain[x]);
        out[2] = byte(blue[x] * light + grain[x]);
        out[3] = 255;
    }
}

using Scatter = std::function<Vec2()>;
using Draw = std::function<float(float, float)>;

void pebbles(engine::Painter& p, const Scatter& spot, const Draw& rand, int stage) {
    for (int i = 0; i < 40; ++i) {
        Vec2 at = spot();
        float r = rand(2.0f, 5.0f);
        p.fill(Shape::ellipse(at + Vec2{1, 1.5f}, {r * 1.2f, r}), Color::hex(0x000000, 0.25f));
        p.fill(Shape::ellipse(at, {r * 1.2f, r}), Color::hex(stage == 1 ? 0x9AA8B6 : 0x8A8274));
    }
    for (int i = 0; i < 6; ++i)  // old stains of battles past
        p.fill(Shape::ellipse(spot(), {rand(18.0f, 34.0f), rand(8.0f, 14.0f)}), Color::hex(0x1A1210, 0.12f));
}

void mountainPass(engine::Painter& p, const Scatter& spot, const Draw& rand) {
    for (int i = 0; i < 30; ++i) {  // tufts of grass
        Vec2 at = spot();
        for (int blade = -2; blade <= 2; ++blade)
            p.fill(Shape::segment(at, at + Vec2{static_cast<float>(blade) * 2.5f, -rand(6.0f, 10.0f)}, 1.6f),
                   Color::hex(0x4E6A2A));
    }
    for (int i = 0; i < 3; ++i) {  // old campfires
        Vec2 at = spot();
        p.fill(Shape::ellipse(at, {22, 12}), Color::hex(0x1E1612, 0.55f));
        p.fill(Shape::ellipse(at, {10, 5}), Color::hex(0x3A2A20, 0.8f));
    }
}

void snowCourt(engine::Painter& p, const Scatter& spot, const Draw& rand) {
    for (int i = 0; i < 6; ++i) {  // cracks in the ice
        Vec2 a = spot();
        Vec2 b = a + Vec2{rand(-30.0f, 30.0f), rand(-16.0f, 16.0f)};
        p.fill(Shape::segment(a, b, 1.4f), Color::hex(0x6A8AA8, 0.7f));
        p.fill(Shape::segment(b, b + Vec2{rand(-14.0f, 14.0f), rand(-10.0f, 10.0f)}, 1.1f),
               Color::hex(0x6A8AA8, 0.6f));
    }
    for (int i = 0; i < 5; ++i)  // frozen puddles
        p.fill(Shape::ellipse(spot(), {rand(20.0f, 36.0f), rand(8.0f, 12.0f)}), Color::hex(0xBFE6FF, 0.35f));
}

void templeCourt(engine::Painter& p, const Scatter& spot) {
    for (int i = 0; i < 45; ++i) {  // fallen leaves
        Color leaf = i % 3 == 0 ? P::cinnabarBright : (i % 3 == 1 ? P::goldRich : Color::hex(0xC06A2A));
        p.fill(Shape::ellipse(spot(), {3.5f, 2.0f}), leaf.withAlpha(0.85f));
    }
}

void poisonedClay(engine::Painter& p, const Scatter& spot, const Draw& rand) {
    for (int i = 0; i < 7; ++i) {  // poison puddles
        Vec2 at = spot();
        Vec2 r{rand(14.0f, 26.0f), rand(6.0f, 10.0f)};
        p.fill(Shape::ellipse(at, r), P::poisonDark.withAlpha(0.6f));
        p.stroke(Shape::ellipse(at, r), 1.5f, P::poison.withAlpha(0.7f));
    }
    const Color bone = Color::hex(0xE8E0C8);
    for (int i = 0; i < 10; ++i) {  // bleached bones
        Vec2 a = spot();
        Vec2 b = a + Vec2{rand(-8.0f, 8.0f), rand(-4.0f, 4.0f)};
        p.fill(Shape::segment(a, b, 2.0f), bone);
        p.fill(Shape::circle(a, 2.0f), bone);
        p.fill(Shape::circle(b, 2.0f), bone);
    }
}

}  // namespace

GroundStyle GroundArt::style(int stage) {
    // clang-format off
    // Soil (lit, dark), stone (lit, dark), joint, drift; tile width and height, joint width (pixels);
    // paved and drift shares; warp; running bond; emblem; seed.
    static constexpr GroundStyle kStyles[] = {
        // a bandit camp on a mountain pass: trodden earth, scattered flags and grass
        {Color::hex(0x86704C), Color::hex(0x54432C), Color::hex(0x9A9282),
         Color::hex(0x686254), Color::hex(0x3E3428), Color::hex(0x667E3A),
         46.0f, 30.0f, 2.0f, 0.45f, 0.22f, 2.5f, true, Color::clear(), 11},
        // the snow sect's courtyard under drifts
        {Color::hex(0xC4D2DE), Color::hex(0x8FA2B4), Color::hex(0x8E9CAC),
         Color::hex(0x5E6A7A), Color::hex(0x3C4858), Color::hex(0xF2F7FB),
         42.0f, 27.0f, 2.0f, 1.0f, 0.3f, 1.5f, true, Color::clear(), 23},
        // a temple court of worn flagstones with the old mark of a seal
        {Color::hex(0x8A7A66), Color::hex(0x5C5044), Color::hex(0xB0A48E),
         Color::hex(0x7E725E), Color::hex(0x40362C), Color::hex(0x6E7A46),
         50.0f, 32.0f, 2.0f, 1.0f, 0.1f, 1.5f, true, Color::hex(0x9E3A2A, 0.4f), 37},
        // cracked desert clay stained by the cult's poisons
        {Color::hex(0xCCA86E), Color::hex(0x8E6E3E), Color::hex(0xBE9A62),
         Color::hex(0x8A6A3E), Color::hex(0x4E3822), Color::hex(0x6C7A36),
         38.0f, 31.0f, 1.5f, 0.9f, 0.14f, 4.0f, false, Color::clear(), 53},
    };
    // clang-format on
    return kStyles[stage >= 0 && stage < 3 ? stage : 3];
}

std::vector<engine::SpritePtr> GroundArt::paint(ArtBook& book) {
    std::vector<engine::SpritePtr> grounds;
    engine::Texture image(kWidth, kHeight);
    for (int stage = 0; stage < 4; ++stage) {
        lay(image, style(stage));
        engine::Painter over(image);
        decorate(over, stage);
        ArenaWallArt::paint(over, stage, kPixelsPerUnit);
        over.writeTo(image, 0, 0, engine::Painter::Edges::AsPainted);
        grounds.push_back(book.add(image, "ground_" + std::to_string(stage), {0.5f, 0.5f}, kPixelsPerUnit));
    }
    return grounds;
}

void GroundArt::lay(engine::Texture& image, const GroundStyle& s) {
    const int w = image.width(), h = image.height();
    const size_t width = static_cast<size_t>(w);
    NoiseField shade(w, h, ValueNoise(s.seed), 7.0f);
    NoiseField drift(w, h, ValueNoise(s.seed + 7), 4.5f);
    Paving paving(s, w, h);
    Row row(width);
    std::vector<float> fadeX(width), grain(width + kGrainLength);
    for (size_t x = 0; x < width; ++x)
        fadeX[x] = edgeFade(static_cast<int>(x), w, 90.0f);
    uint32_t state = s.seed * 747796405u + 1u;
    for (float& g : grain) {
        state = state * 1664525u + 1013904223u;
        g = (static_cast<float>(state >> 24) * (1.0f / 255.0f) - 0.5f) * 0.05f;
    }
    const float cy = 0.5f * static_cast<float>(h), emblemRadius = 0.3f * static_cast<float>(h);
    std::vector<uint8_t>& pixels = image.editPixels();
    for (int y = 0; y < h; ++y) {
        const float fy = static_cast<float>(y);
        const float* rowGrain = grain.data() + (static_cast<size_t>(y) * 389u) % kGrainLength;
        shade.readRow(y, row.shade);
        drift.readRow(y, row.drift);
        locate(row, paving, s, fy);
        colour(row, s, rowGrain);
        float dy = (fy - cy) / 0.6f;
        if (s.emblem.a > 0.0f && std::abs(dy) < emblemRadius + 14.0f) emblem(row, s, dy, emblemRadius);
        write(row, pixels.data() + static_cast<size_t>(y) * width * 4, fadeX, edgeFade(y, h, 70.0f),
              rowGrain);
    }
}

void GroundArt::decorate(engine::Painter& p, int stage) {
    engine::RandomGenerator rng(static_cast<uint32_t>(1000 + stage));
    Draw rand = [&rng](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng.nextDouble()); };
    const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
    Scatter spot = [&]() { return Vec2{rand(30.0f, w - 30.0f), rand(30.0f, h - 30.0f)}; };
    pebbles(p, spot, rand, stage);
    switch (stage) {
        case 0:
            return mountainPass(p, spot, rand);
        case 1:
            return snowCourt(p, spot, rand);
        case 2:
            return templeCourt(p, spot);
        default:
            return poisonedClay(p, spot, rand);
    }
}

}  // namespace scene
