#include "scene/battle_art/GroundArt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/RandomGenerator.h"
#include "scene/battle_art/BattlePalette.h"
#include "scene/battle_art/Rasterizer.h"
#include "scene/battle_art/ValueNoise.h"

namespace scene {

using engine::Color;
using engine::Shape;
using engine::Vec2;
using P = BattlePalette;

namespace {

constexpr int kMacroStep = 8;  // pixels between samples of the slowly varying fields

// Branch-free: the comparisons compile to min and max instructions.
float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// Colour without alpha, for the ground's per-pixel sums.
struct Rgb {
    float r, g, b;
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
};

Rgb rgb(Color c) {
    return {c.r, c.g, c.b};
}

Rgb lerp(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

uint8_t byte(float v) {
    return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

// A field sampled every kMacroStep pixels, read back with bilinear filtering one row at a time.
class MacroField {
public:
    MacroField(int width, int height, const ValueNoise& noise, float scale)
        : columns_(width / kMacroStep + 2), rows_(height / kMacroStep + 2) {
        values_.resize(static_cast<size_t>(columns_ * rows_));
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < columns_; ++x)
                values_[static_cast<size_t>(y * columns_ + x)] =
                    noise.fractal(static_cast<float>(x) / scale, static_cast<float>(y) / scale, 3);
        row_.resize(static_cast<size_t>(columns_));
    }

    void selectRow(int y) {
        int iy = y / kMacroStep;
        float t = static_cast<float>(y % kMacroStep) / kMacroStep;
        const float* a = &values_[static_cast<size_t>(iy * columns_)];
        const float* b = &values_[static_cast<size_t>((iy + 1) * columns_)];
        for (int x = 0; x < columns_; ++x)
            row_[static_cast<size_t>(x)] = a[x] + (b[x] - a[x]) * t;
    }

    float at(int x) const {
        int ix = x / kMacroStep;
        float t = static_cast<float>(x % kMacroStep) / kMacroStep;
        float a = row_[static_cast<size_t>(ix)], b = row_[static_cast<size_t>(ix + 1)];
        return a + (b - a) * t;
    }

private:
    int columns_;
    int rows_;
    std::vector<float> values_;
    std::vector<float> row_;
};

// std::floor is a library call on the default target; this loop runs a million times.
int floorToInt(float v) {
    int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}

// A faded ring of `radius` pixels round the middle, `d` the pixel's offset from it, unslanted.
Rgb emblem(Rgb c, Rgb ink, float strength, Vec2 d, float radius, float noise) {
    if (std::abs(d.x) > radius + 14.0f || std::abs(d.y) > radius + 14.0f) return c;
    float r = d.length();
    float band = std::max(clamp01(1.0f - std::abs(r - radius) / 9.0f),
                          0.6f * clamp01(1.0f - std::abs(r - radius * 0.82f) / 4.0f));
    return lerp(c, ink, band * strength * (0.6f + 0.4f * noise));
}

// The stones' layout: each row's shift and each cell's stone, drawn once rather than per pixel.
class Paving {
public:
    struct Cell {
        float paved;  // 1 for a stone, 0 for bare soil
        Rgb stone;
    };

    Paving(const GroundStyle& s, int width, int height) {
        firstRow_ = floorToInt(-s.warp / s.tileHeight) - 1;
        int lastRow = floorToInt((static_cast<float>(height) + s.warp) / s.tileHeight) + 1;
        firstCol_ = floorToInt(-s.warp / s.tileWidth) - 1;
        int lastCol = floorToInt((static_cast<float>(width) + 1.3f * s.tileWidth + s.warp) / s.tileWidth) + 1;
        rows_ = lastRow - firstRow_ + 1;
        cols_ = lastCol - firstCol_ + 1;
        for (int r = 0; r < rows_; ++r) {
            int row = firstRow_ + r;
            uint32_t bits = ValueNoise::hash(static_cast<uint32_t>(row), 7u, s.seed);
            shifts_.push_back((s.runningBond && (row & 1) ? s.tileWidth * 0.5f : 0.0f) +
                              ValueNoise::unit(bits) * s.tileWidth * 0.3f);
            for (int c = 0; c < cols_; ++c) {
                uint32_t cellBits =
                    ValueNoise::hash(static_cast<uint32_t>(firstCol_ + c), static_cast<uint32_t>(row), s.seed);
                Rgb stone = lerp(rgb(s.stoneDark), rgb(s.stone), 0.3f + 0.7f * ValueNoise::unit(cellBits));
                cells_.push_back({ValueNoise::unit(cellBits >> 4) < s.paved ? 1.0f : 0.0f, stone});
            }
        }
    }

    float shift(int row) const { return shifts_[static_cast<size_t>(std::clamp(row - firstRow_, 0, rows_ - 1))]; }
    const Cell& cell(int col, int row) const {
        int c = std::clamp(col - firstCol_, 0, cols_ - 1), r = std::clamp(row - firstRow_, 0, rows_ - 1);
        return cells_[static_cast<size_t>(r * cols_ + c)];
    }

private:
    int firstRow_ = 0;
    int firstCol_ = 0;
    int rows_ = 0;
    int cols_ = 0;
    std::vector<float> shifts_;
    std::vector<Cell> cells_;
};

// 0 at the border, 1 from `reach` pixels in.
float edgeFade(int i, int length, float reach) {
    return clamp01(static_cast<float>(std::min(i, length - 1 - i)) / reach);
}

}  // namespace

GroundStyle GroundArt::style(int stage) {
    GroundStyle s;
    switch (stage) {
        case 0:  // a bandit camp on a mountain pass: trodden earth, scattered flags and grass
            s.soil = Color::hex(0x86704C);
            s.soilDark = Color::hex(0x54432C);
            s.stone = Color::hex(0x9A9282);
            s.stoneDark = Color::hex(0x686254);
            s.joint = Color::hex(0x3E3428);
            s.drift = Color::hex(0x667E3A);
            s.paved = 0.4f;
            s.driftCover = 0.35f;
            s.warp = 5.0f;
            s.seed = 11;
            break;
        case 1:  // the snow sect's courtyard under drifts
            s.soil = Color::hex(0xC4D2DE);
            s.soilDark = Color::hex(0x8FA2B4);
            s.stone = Color::hex(0x8E9CAC);
            s.stoneDark = Color::hex(0x5E6A7A);
            s.joint = Color::hex(0x3C4858);
            s.drift = Color::hex(0xF2F7FB);
            s.tileWidth = 88.0f;
            s.tileHeight = 56.0f;
            s.paved = 0.95f;
            s.driftCover = 0.45f;
            s.seed = 23;
            break;
        case 2:  // a temple court of worn flagstones with the old mark of a seal
            s.soil = Color::hex(0x8A7A66);
            s.soilDark = Color::hex(0x5C5044);
            s.stone = Color::hex(0xB0A48E);
            s.stoneDark = Color::hex(0x7E725E);
            s.joint = Color::hex(0x40362C);
            s.drift = Color::hex(0x6E7A46);
            s.tileWidth = 110.0f;
            s.tileHeight = 70.0f;
            s.paved = 1.0f;
            s.driftCover = 0.15f;
            s.emblem = Color::hex(0x9E3A2A, 0.4f);
            s.seed = 37;
            break;
        default:  // cracked desert clay stained by the cult's poisons
            s.soil = Color::hex(0xCCA86E);
            s.soilDark = Color::hex(0x8E6E3E);
            s.stone = Color::hex(0xBE9A62);
            s.stoneDark = Color::hex(0x8A6A3E);
            s.joint = Color::hex(0x4E3822);
            s.drift = Color::hex(0x6C7A36);
            s.tileWidth = 72.0f;
            s.tileHeight = 60.0f;
            s.jointWidth = 1.8f;
            s.paved = 0.85f;
            s.driftCover = 0.2f;
            s.warp = 9.0f;
            s.runningBond = false;
            s.seed = 53;
            break;
    }
    return s;
}

std::vector<engine::SpritePtr> GroundArt::paint(ArtBook& book) {
    std::vector<engine::SpritePtr> grounds;
    engine::Texture image(kWidth, kHeight);
    for (int stage = 0; stage < 4; ++stage) {
        lay(image, style(stage));
        decorate(image, stage);
        grounds.push_back(book.add(image, "ground_" + std::to_string(stage), {0.5f, 0.5f}, kPixelsPerUnit));
    }
    return grounds;
}

void GroundArt::lay(engine::Texture& image, const GroundStyle& s) {
    const int w = image.width(), h = image.height();
    MacroField shade(w, h, ValueNoise(s.seed), 14.0f);
    MacroField drift(w, h, ValueNoise(s.seed + 7), 9.0f);
    std::vector<float> fadeX(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x)
        fadeX[static_cast<size_t>(x)] = edgeFade(x, w, 90.0f);
    const float tw = s.tileWidth, th = s.tileHeight;
    const float perWidth = 1.0f / tw, perHeight = 1.0f / th;
    const float driftLine = 0.5f + (0.5f - s.driftCover) * 0.3f;
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
    const float emblemRadius = static_cast<float>(h) * 0.3f;
    const Rgb soil = rgb(s.soil), soilDark = rgb(s.soilDark), joint = rgb(s.joint), driftColour = rgb(s.drift);
    const Rgb emblemColour = rgb(s.emblem);
    Paving paving(s, w, h);
    uint32_t grainState = s.seed * 747796405u + 1u;
    std::vector<uint8_t>& px = image.editPixels();
    for (int y = 0; y < h; ++y) {
        shade.selectRow(y);
        drift.selectRow(y);
        float fadeY = edgeFade(y, h, 70.0f);
        bool emblemRow = s.emblem.a > 0.0f && std::abs(static_cast<float>(y) - cy) < (emblemRadius + 14.0f) * 0.6f;
        uint8_t* out = px.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 4;
        for (int x = 0; x < w; ++x, out += 4) {
            float n = shade.at(x), d = drift.at(x);
            float yy = static_cast<float>(y) + (n - 0.5f) * 2.0f * s.warp;
            int row = floorToInt(yy * perHeight);
            float xx = static_cast<float>(x) + paving.shift(row) + (d - 0.5f) * 2.0f * s.warp;
            int col = floorToInt(xx * perWidth);
            Rgb c = lerp(soilDark, soil, clamp01((n - 0.25f) * 2.0f));
            // Branch-free from here: near the wandering joints a branch would guess wrong half the time.
            const Paving::Cell& cell = paving.cell(col, row);
            float u = xx - static_cast<float>(col) * tw, v = yy - static_cast<float>(row) * th;
            float edge = std::min(std::min(u, tw - u), std::min(v, th - v));
            float inside = clamp01((edge - s.jointWidth * 0.5f) * (1.0f / 1.5f));
            // Lit from the top-left: a bright rim there, a dark one at the bottom-right.
            float bevel = 1.0f + 0.14f * clamp01(1.0f - v * 0.2f) + 0.06f * clamp01(1.0f - u * 0.2f) -
                          0.16f * clamp01(1.0f - (th - v) * 0.2f) - 0.08f * clamp01(1.0f - (tw - u) * 0.2f);
            Rgb paved = lerp(joint, cell.stone * ((0.85f + 0.3f * n) * bevel), inside);
            c = lerp(c, paved, cell.paved);
            float cover = clamp01((d - driftLine) * (1.0f / 0.06f) + 0.5f);
            c = lerp(c, driftColour * (0.9f + 0.2f * n), cover * 0.92f);
            if (emblemRow)
                c = emblem(c, emblemColour, s.emblem.a,
                           {static_cast<float>(x) - cx, (static_cast<float>(y) - cy) * (1.0f / 0.6f)}, emblemRadius,
                           n);
            float light = 0.7f + 0.3f * std::min(fadeX[static_cast<size_t>(x)], fadeY);
            grainState = grainState * 1664525u + 1013904223u;
            float grain = (static_cast<float>(grainState >> 24) * (1.0f / 255.0f) - 0.5f) * 0.05f;
            out[0] = byte(c.r * light + grain);
            out[1] = byte(c.g * light + grain);
            out[2] = byte(c.b * light + grain);
            out[3] = 255;
        }
    }
}

void GroundArt::decorate(engine::Texture& image, int stage) {
    Rasterizer p(image, {0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())});
    engine::RandomGenerator rng(static_cast<uint32_t>(1000 + stage));
    auto rand = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng.nextDouble()); };
    const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    auto spot = [&]() { return Vec2{rand(30.0f, w - 30.0f), rand(30.0f, h - 30.0f)}; };
    // Pebbles and stains on every ground.
    for (int i = 0; i < 40; ++i) {
        Vec2 at = spot();
        float r = rand(2.0f, 5.0f);
        p.fill(Shape::ellipse(at + Vec2{1, 1.5f}, {r * 1.2f, r}), Color::hex(0x000000, 0.25f));
        p.fill(Shape::ellipse(at, {r * 1.2f, r}), Color::hex(stage == 1 ? 0x9AA8B6 : 0x8A8274));
    }
    for (int i = 0; i < 6; ++i) {
        Vec2 at = spot();
        p.fill(Shape::ellipse(at, {rand(18.0f, 34.0f), rand(8.0f, 14.0f)}), Color::hex(0x1A1210, 0.12f));
    }
    switch (stage) {
        case 0:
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
            break;
        case 1:
            for (int i = 0; i < 10; ++i) {  // cracks in the ice
                Vec2 a = spot();
                Vec2 b = a + Vec2{rand(-30.0f, 30.0f), rand(-16.0f, 16.0f)};
                p.fill(Shape::segment(a, b, 1.4f), Color::hex(0x6A8AA8, 0.7f));
                p.fill(Shape::segment(b, b + Vec2{rand(-14.0f, 14.0f), rand(-10.0f, 10.0f)}, 1.1f),
                       Color::hex(0x6A8AA8, 0.6f));
            }
            for (int i = 0; i < 5; ++i) {
                Vec2 at = spot();
                p.fill(Shape::ellipse(at, {rand(20.0f, 36.0f), rand(8.0f, 12.0f)}), Color::hex(0xBFE6FF, 0.35f));
            }
            break;
        case 2:
            for (int i = 0; i < 45; ++i) {  // fallen leaves
                Vec2 at = spot();
                Color leaf = i % 3 == 0 ? P::cinnabar : (i % 3 == 1 ? P::gold : Color::hex(0xC06A2A));
                p.fill(Shape::ellipse(at, {3.5f, 2.0f}), leaf.withAlpha(0.85f));
            }
            break;
        default:
            for (int i = 0; i < 7; ++i) {  // poison puddles
                Vec2 at = spot();
                Vec2 r{rand(14.0f, 26.0f), rand(6.0f, 10.0f)};
                p.fill(Shape::ellipse(at, r), P::poisonDark.withAlpha(0.6f));
                p.stroke(Shape::ellipse(at, r), 1.5f, P::poison.withAlpha(0.7f));
            }
            for (int i = 0; i < 10; ++i) {  // bleached bones
                Vec2 at = spot();
                Vec2 b = at + Vec2{rand(-8.0f, 8.0f), rand(-4.0f, 4.0f)};
                p.fill(Shape::segment(at, b, 2.0f), Color::hex(0xE8E0C8));
                p.fill(Shape::circle(at, 2.0f), Color::hex(0xE8E0C8));
                p.fill(Shape::circle(b, 2.0f), Color::hex(0xE8E0C8));
            }
            break;
    }
}

}  // namespace scene
