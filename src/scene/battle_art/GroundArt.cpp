/*
 * Paints one ground picture for each of four stages and adds it to an ArtBook. A stage number
 * picks a GroundStyle; lay turns that into an opaque base from two noise fields and a table of
 * stones, and decorate then scatters shapes over it. lay has to come first, since it writes every
 * pixel and would wipe the decoration. The seeds are fixed per stage, so painting again lays the
 * same stones and details. Inside lay the work goes row by row through float arrays, which become
 * bytes only at the end of each row.
 */
#include "scene/battle_art/GroundArt.h"

#include <algorithm>
#include <cassert>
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

// MacroField keeps one sample for a 16 x 16 block, so it runs the noise about 256 times less often
// than a per-pixel call would. Its scale counts samples, not pixels: 7.0 spreads one noise unit
// over 7 * 16 = 112 pixels, so changing this step also stretches the patterns.
constexpr int kMacroStep = 16;  // pixels between samples of the slowly varying fields

// In plain arithmetic, so that the per-pixel loops have no comparisons and the compiler can run
// them four pixels at a time.
float lower(float a, float b) {
    // Half of the sum less the gap leaves the smaller one: 3 and 5 give 0.5 * (8 - 2) = 3.
    return 0.5f * (a + b - std::fabs(a - b));
}
float clamp01(float v) {
    // Inside 0..1 this gives v back; outside, the two distances differ by a constant. For -1 it is
    // 0.5 * (1 - 2 + 1) = 0, for 2 it is 0.5 * (2 - 1 + 1) = 1.
    return 0.5f * (std::fabs(v) - std::fabs(v - 1.0f) + 1.0f);
}

// Colour without alpha, for the ground's per-pixel sums.
struct Rgb {
    float r, g, b;
    Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
};

// Drops the alpha, so a caller that needs it, as lay does for the emblem, has to pass it
// separately.
Rgb rgb(Color c) {
    return {c.r, c.g, c.b};
}

Rgb lerp(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

uint8_t byte(float v) {
    // Clamping before the cast keeps the result within 0..255 when light or grain pushes a channel
    // out of range; the added 0.5 rounds to nearest.
    return static_cast<uint8_t>(clamp01(v) * 255.0f + 0.5f);
}

// A field sampled every kMacroStep pixels, read back with bilinear filtering one row at a time.
class MacroField {
public:
    // Two extra columns and rows, because readRow also reads the sample after the current one. A
    // width of 100 gives 100 / 16 + 2 = 8 columns, and its last block, column 6, needs column 7.
    MacroField(int width, int height, const ValueNoise& noise, float scale)
        : columns_(width / kMacroStep + 2), rows_(height / kMacroStep + 2) {
        values_.resize(static_cast<size_t>(columns_ * rows_));
        for (int y = 0; y < rows_; ++y)
            for (int x = 0; x < columns_; ++x)
                values_[static_cast<size_t>(y * columns_ + x)] =
                    noise.fractal(static_cast<float>(x) / scale, static_cast<float>(y) / scale, 3);
    }

    // The field along pixel row `y`, into `out` (one value per pixel).
    void readRow(int y, std::vector<float>& out) const {
        // Row 20 lies between sample rows 1 and 2, with t = 4 / 16 = 0.25. `y` must be below the
        // height given to the constructor, and `out` no longer than its width.
        int iy = y / kMacroStep;
        float t = static_cast<float>(y % kMacroStep) / kMacroStep;
        const float* a = &values_[static_cast<size_t>(iy * columns_)];
        const float* b = &values_[static_cast<size_t>((iy + 1) * columns_)];
        size_t width = out.size();
        // Both ends of a block are blended vertically once, then the pixels between follow a
        // straight line. The next block starts from the same value as this one's `right`, so no
        // seam shows.
        for (size_t column = 0; column * kMacroStep < width; ++column) {
            float left = a[column] + (b[column] - a[column]) * t;
            float right = a[column + 1] + (b[column + 1] - a[column + 1]) * t;
            float step = (right - left) * (1.0f / kMacroStep);
            // The last block is cut short when the width is not a multiple of kMacroStep.
            size_t end = std::min(width, (column + 1) * kMacroStep);
            for (size_t x = column * kMacroStep, k = 0; x < end; ++x, ++k)
                out[x] = left + step * static_cast<float>(k);
        }
    }

private:
    int columns_;
    int rows_;
    std::vector<float> values_;
};

// std::floor is a library call on the default target; this loop runs a million times.
int floorToInt(float v) {
    // The cast truncates towards zero, so negative fractions need one less: -0.3 becomes 0, then
    // -1, while -2.0 stays -2. Warped positions near the top and left borders do go below zero.
    int i = static_cast<int>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}

// A faded ring of `radius` pixels round the middle, `d` the pixel's offset from it, unslanted.
Rgb emblem(Rgb c, Rgb ink, float strength, Vec2 d, float radius, float noise) {
    // The outer band ends 9 pixels beyond the radius, so this quick test skips only pixels that
    // the ring would leave unchanged.
    if (std::abs(d.x) > radius + 14.0f || std::abs(d.y) > radius + 14.0f) return c;
    float r = d.length();
    // Two bands: a full one, 9 pixels to each side of the radius, and a fainter, thinner one at
    // 0.82 of it. With a radius of 100, r = 100 gives 1, r = 82 gives 0.6 and r = 91 gives 0, the
    // gap between them.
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
        // Rows are numbered from the top of the image and the warp can pull a pixel above row 0,
        // so the table starts at negative numbers. A warp of 2.5 with tiles 30 high gives
        // floor(-0.083) - 1 = -2.
        firstRow_ = floorToInt(-s.warp / s.tileHeight) - 1;
        int lastRow = floorToInt((static_cast<float>(height) + s.warp) / s.tileHeight) + 1;
        firstCol_ = floorToInt(-s.warp / s.tileWidth) - 1;
        // A row's shift is at most 0.5 + 0.3 = 0.8 tile widths, so 1.3 leaves half a tile to
        // spare. Raise it along with the shifts below, or the look-ups run past the table.
        int lastCol = floorToInt((static_cast<float>(width) + 1.3f * s.tileWidth + s.warp) / s.tileWidth) + 1;
        rows_ = lastRow - firstRow_ + 1;
        cols_ = lastCol - firstCol_ + 1;
        for (int r = 0; r < rows_; ++r) {
            int row = firstRow_ + r;
            // Hashing the row number itself, not its place in the table, ties a stone's look to
            // its position. A negative row wraps round in the cast, which is well defined.
            uint32_t bits = ValueNoise::hash(static_cast<uint32_t>(row), 7u, s.seed);
            // Odd rows move half a tile in a running bond, and each row gets up to 0.3 of a tile
            // more, so that the joints do not line up too neatly.
            shifts_.push_back((s.runningBond && (row & 1) ? s.tileWidth * 0.5f : 0.0f) +
                              ValueNoise::unit(bits) * s.tileWidth * 0.3f);
            for (int c = 0; c < cols_; ++c) {
                // One hash serves both choices for the cell: the stone's tint and, shifted by four
                // bits, whether a stone lies there. Cells are pushed row by row, the order that
                // cell() relies on for its index.
                uint32_t cellBits =
                    ValueNoise::hash(static_cast<uint32_t>(firstCol_ + c), static_cast<uint32_t>(row), s.seed);
                Rgb stone = lerp(rgb(s.stoneDark), rgb(s.stone), 0.3f + 0.7f * ValueNoise::unit(cellBits));
                cells_.push_back({ValueNoise::unit(cellBits >> 4) < s.paved ? 1.0f : 0.0f, stone});
            }
        }
    }

    // The table reaches a cell past every joint's wander, so no pixel falls outside it.
    float shift(int row) const {
        assert(row >= firstRow_ && row - firstRow_ < rows_);
        return shifts_[static_cast<size_t>(row - firstRow_)];
    }
    const Cell& cell(int col, int row) const {
        // Only the column is checked here; lay asks shift() for the same row first, and that
        // checks the row.
        assert(col >= firstCol_ && col - firstCol_ < cols_);
        return cells_[static_cast<size_t>((row - firstRow_) * cols_ + (col - firstCol_))];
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
    // Measured from the nearer end, so both borders fade alike: with a reach of 90, pixel 0 gives
    // 0 and pixel 45 gives 0.5.
    return clamp01(static_cast<float>(std::min(i, length - 1 - i)) / reach);
}

}  // namespace

// Fields that a case leaves out keep GroundStyle's own defaults: the emblem is set for stage 2
// alone, jointWidth and runningBond for the last ground alone. Any number outside 0..2 gets the
// last ground.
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
            s.tileWidth = 46.0f;
            s.tileHeight = 30.0f;
            s.paved = 0.45f;
            s.driftCover = 0.22f;
            s.warp = 2.5f;
            s.seed = 11;
            break;
        case 1:  // the snow sect's courtyard under drifts
            s.soil = Color::hex(0xC4D2DE);
            s.soilDark = Color::hex(0x8FA2B4);
            s.stone = Color::hex(0x8E9CAC);
            s.stoneDark = Color::hex(0x5E6A7A);
            s.joint = Color::hex(0x3C4858);
            s.drift = Color::hex(0xF2F7FB);
            s.tileWidth = 42.0f;
            s.tileHeight = 27.0f;
            s.paved = 0.95f;
            s.driftCover = 0.4f;
            s.warp = 1.5f;
            s.seed = 23;
            break;
        case 2:  // a temple court of worn flagstones with the old mark of a seal
            s.soil = Color::hex(0x8A7A66);
            s.soilDark = Color::hex(0x5C5044);
            s.stone = Color::hex(0xB0A48E);
            s.stoneDark = Color::hex(0x7E725E);
            s.joint = Color::hex(0x40362C);
            s.drift = Color::hex(0x6E7A46);
            s.tileWidth = 50.0f;
            s.tileHeight = 32.0f;
            s.paved = 1.0f;
            s.driftCover = 0.1f;
            s.warp = 1.5f;
            // The alpha is the ring's strength in lay, not a transparency of the ground.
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
            s.tileWidth = 38.0f;
            s.tileHeight = 31.0f;
            s.jointWidth = 1.5f;
            s.paved = 0.9f;
            s.driftCover = 0.14f;
            s.warp = 4.0f;
            s.runningBond = false;
            s.seed = 53;
            break;
    }
    return s;
}

std::vector<engine::SpritePtr> GroundArt::paint(ArtBook& book) {
    std::vector<engine::SpritePtr> grounds;
    // One texture serves all four grounds, as lay overwrites every pixel, alpha included, and
    // leaves nothing of the previous stage.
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
    const size_t n = static_cast<size_t>(w);
    // Each field does two jobs. Shade moves pixels vertically and varies the light and the mud;
    // drift moves them sideways and decides where the drift lies.
    MacroField shadeField(w, h, ValueNoise(s.seed), 7.0f);
    MacroField driftField(w, h, ValueNoise(s.seed + 7), 4.5f);
    Paving paving(s, w, h);
    const float tw = s.tileWidth, th = s.tileHeight;
    // Noise less 0.5 spans half a unit either way, so doubling the style's warp makes the joints
    // wander by up to s.warp pixels, the margin that Paving allows for.
    const float perWidth = 1.0f / tw, perHeight = 1.0f / th, warp = 2.0f * s.warp;
    // More cover lowers the noise level at which drift begins: 0.22 gives 0.5 + 0.28 * 0.45 =
    // 0.626, and 0.4 gives 0.545.
    const float driftLine = 0.5f + (0.5f - s.driftCover) * 0.45f;
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
    const float emblemRadius = static_cast<float>(h) * 0.3f;
    const Rgb soil = rgb(s.soil), soilDark = rgb(s.soilDark), joint = rgb(s.joint), driftColour = rgb(s.drift);
    const Rgb emblemColour = rgb(s.emblem);
    // One row at a time, in passes over plain arrays: only the cell look-up is not a straight loop
    // of arithmetic the compiler can do four pixels at a time.
    std::vector<float> shade(n), drift(n), yy(n), u(n), v(n), paved(n), stoneR(n), stoneG(n), stoneB(n);
    // The grain is one strip longer than a row by 997, the number of offsets at which a row may
    // start reading, so `noise[x]` stays inside it.
    std::vector<float> red(n), green(n), blue(n), fadeX(n), grain(n + 997);
    for (size_t x = 0; x < n; ++x)
        fadeX[x] = edgeFade(static_cast<int>(x), w, 90.0f);
    // A linear congruential generator that wraps at 32 bits. Only its top byte is used, because
    // the low bits of such a generator repeat quickly; the result lies within 0.025 of zero.
    uint32_t grainState = s.seed * 747796405u + 1u;
    for (float& g : grain) {
        grainState = grainState * 1664525u + 1013904223u;
        g = (static_cast<float>(grainState >> 24) * (1.0f / 255.0f) - 0.5f) * 0.05f;
    }
    std::vector<uint8_t>& px = image.editPixels();
    for (int y = 0; y < h; ++y) {
        shadeField.readRow(y, shade);
        driftField.readRow(y, drift);
        const float fy = static_cast<float>(y);
        for (size_t x = 0; x < n; ++x)
            yy[x] = fy + (shade[x] - 0.5f) * warp;
        for (size_t x = 0; x < n; ++x) {
            // The order matters: the warped y picks the row, the row gives the shift, and only the
            // shifted x can pick the column.
            int row = floorToInt(yy[x] * perHeight);
            float xx = static_cast<float>(x) + paving.shift(row) + (drift[x] - 0.5f) * warp;
            int col = floorToInt(xx * perWidth);
            const Paving::Cell& cell = paving.cell(col, row);
            // Offsets from the tile's own top-left corner, which the joint and bevel sums below
            // measure from.
            u[x] = xx - static_cast<float>(col) * tw;
            v[x] = yy[x] - static_cast<float>(row) * th;
            paved[x] = cell.paved;
            stoneR[x] = cell.stone.r;
            stoneG[x] = cell.stone.g;
            stoneB[x] = cell.stone.b;
        }
        const float fadeY = edgeFade(y, h, 70.0f);
        const float half = s.jointWidth * 0.5f;
        // Each row starts elsewhere in the strip, so the grain forms no vertical stripes: row 1
        // starts at 389, row 3 at 1167 % 997 = 170. As 997 is prime, an offset returns only after
        // 997 rows.
        const float* noise = grain.data() + (static_cast<size_t>(y) * 389u) % 997u;
        for (size_t x = 0; x < n; ++x) {
            float k = shade[x];
            float mud = clamp01((k - 0.25f) * 2.0f);
            float ux = u[x], vx = v[x];
            // Distance to the nearest side of the tile. The neighbour draws the other half of the
            // joint, hence `half`; a 1.5 pixel joint with edge = 1.5 gives (1.5 - 0.75) / 1.5 =
            // 0.5, halfway from joint to stone.
            float edge = lower(lower(ux, tw - ux), lower(vx, th - vx));
            float inside = clamp01((edge - half) * (1.0f / 1.5f));
            // Lit from the top-left: a bright rim there, a dark one at the bottom-right.
            float bevel = 1.0f + 0.14f * clamp01(1.0f - vx * 0.2f) + 0.06f * clamp01(1.0f - ux * 0.2f) -
                          0.16f * clamp01(1.0f - (th - vx) * 0.2f) - 0.08f * clamp01(1.0f - (tw - ux) * 0.2f);
            // The rims fade out over 5 pixels. Their sum is 1.20 in the top-left corner and 0.76
            // in the bottom-right one, before the shade changes it.
            float lit = (0.85f + 0.3f * k) * bevel;
            // The three weights add up to 1, so the ground's brightness does not jump where soil
            // meets stone.
            float stone = paved[x] * inside, seam = paved[x] * (1.0f - inside), bare = 1.0f - paved[x];
            // The drift's edge is ragged: the grain nudges it pixel by pixel.
            float cover = clamp01((drift[x] + noise[x] * 0.8f - driftLine) * (1.0f / 0.025f) + 0.5f) * 0.9f;
            float snow = (0.9f + 0.2f * k) * cover, under = 1.0f - cover;
            // The three channels repeat one formula, so a change to one belongs in the others too.
            red[x] = ((soilDark.r + (soil.r - soilDark.r) * mud) * bare + joint.r * seam + stoneR[x] * lit * stone) *
                         under + driftColour.r * snow;
            green[x] = ((soilDark.g + (soil.g - soilDark.g) * mud) * bare + joint.g * seam + stoneG[x] * lit * stone) *
                           under + driftColour.g * snow;
            blue[x] = ((soilDark.b + (soil.b - soilDark.b) * mud) * bare + joint.b * seam + stoneB[x] * lit * stone) *
                          under + driftColour.b * snow;
        }
        // The ring is squashed to 0.6 of its height to lie flat on the ground. Rows beyond its
        // reach are skipped, and dividing by 0.6 below turns the offset back into that of a true
        // circle.
        if (s.emblem.a > 0.0f && std::abs(fy - cy) < (emblemRadius + 14.0f) * 0.6f) {
            for (size_t x = 0; x < n; ++x) {
                Rgb c = emblem({red[x], green[x], blue[x]}, emblemColour, s.emblem.a,
                               {static_cast<float>(x) - cx, (fy - cy) * (1.0f / 0.6f)}, emblemRadius, shade[x]);
                red[x] = c.r;
                green[x] = c.g;
                blue[x] = c.b;
            }
        }
        uint8_t* out = px.data() + static_cast<size_t>(y) * n * 4;
        for (size_t x = 0; x < n; ++x, out += 4) {
            // Light runs from 0.66 at the border to 0.92 well inside. The grain is added after it,
            // so the speckle is as strong in the dark margin as in the middle.
            float light = 0.66f + 0.26f * lower(fadeX[x], fadeY);
            out[0] = byte(red[x] * light + noise[x]);
            out[1] = byte(green[x] * light + noise[x]);
            out[2] = byte(blue[x] * light + noise[x]);
            out[3] = 255;
        }
    }
}

void GroundArt::decorate(engine::Texture& image, int stage) {
    Rasterizer p(image, {0, 0, static_cast<float>(image.width()), static_cast<float>(image.height())});
    // Every position and size comes from this one sequence, so an added or removed rand() call
    // moves whatever is drawn after it on that stage.
    engine::RandomGenerator rng(static_cast<uint32_t>(1000 + stage));
    auto rand = [&](float lo, float hi) { return lo + (hi - lo) * static_cast<float>(rng.nextDouble()); };
    const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
    auto spot = [&]() { return Vec2{rand(30.0f, w - 30.0f), rand(30.0f, h - 30.0f)}; };
    // Pebbles and stains on every ground.
    for (int i = 0; i < 40; ++i) {
        Vec2 at = spot();
        float r = rand(2.0f, 5.0f);
        // The shadow goes in first, a little down and to the right to match the light on the
        // stones, and the pebble then covers most of it.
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
                // Five blades fan out from one root, their tips 5 pixels left to 5 pixels right of
                // it; y points down, so the minus makes them grow upwards.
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
                // The second, thinner piece starts where the first ends, which gives the crack a
                // bend.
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
                // The colours take turns by index, so the 45 leaves split into 15 of each.
                Color leaf = i % 3 == 0 ? P::cinnabar : (i % 3 == 1 ? P::gold : Color::hex(0xC06A2A));
                p.fill(Shape::ellipse(at, {3.5f, 2.0f}), leaf.withAlpha(0.85f));
            }
            break;
        default:
            for (int i = 0; i < 7; ++i) {  // poison puddles
                Vec2 at = spot();
                Vec2 r{rand(14.0f, 26.0f), rand(6.0f, 10.0f)};
                p.fill(Shape::ellipse(at, r), P::poisonDark.withAlpha(0.6f));
                // The rim reuses the puddle's ellipse and is drawn after the fill, so it stays on
                // top.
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
