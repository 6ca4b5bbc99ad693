/*
 * Paints the whole landscape from back to front into one canvas, with y growing downwards. The
 * list built by ranges() drives it: the order of its entries is their depth, and their crest
 * samples tell paint() where nearer bands hide farther ones, so covered rows of sky and hills are
 * skipped. Sky and moon go down first, then the bands with their trees, rock strokes and mist,
 * then the pine, the birds and the paper grain. The crest table, the strokes and the trees share
 * crestAt(), which keeps them on one outline. Random-looking choices are keyed by fixed seeds and
 * running counters.
 */
#include "scene/art/LandscapePainter.h"

#include <algorithm>
#include <cmath>

#include "scene/art/Brush.h"
#include "scene/art/Palette.h"
#include "scene/art/Path.h"

namespace scene {

namespace {

using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::Vec2;

constexpr float kW = static_cast<float>(LandscapePainter::kWidth);
constexpr float kH = static_cast<float>(LandscapePainter::kHeight);
constexpr Vec2 kMoon{770.0f, 128.0f};
constexpr float kMoonRadius = 48.0f;
// The sky gradient, the lake's crest and the water's depth are measured from this row, so they
// move together. It has to stay above the bottom edge, because water() divides by kH - kHorizon,
// 88 rows here.
constexpr float kHorizon = 452.0f;  // the far shore of the lake
// Three sample points spread over a pixel's width. Averaging the cover at these points is what
// smooths the edge of a steep crest.
constexpr float kSubColumns[3] = {0.17f, 0.5f, 0.83f};

// Two joined gradients that meet at half the horizon height: y = 113 gives t = 0.25, halfway from
// top to middle, and y = 226 gives middle itself. Rows below the horizon are clamped to low, so
// mist sunk that far still has a colour.
Color skyAt(float y) {
    constexpr Color top = Color::hex(0x8D959A), middle = Color::hex(0xC4C3B5), low = Color::hex(0xEAE2CC);
    float t = y / kHorizon;
    if (t < 0.5f) return Palette::mix(top, middle, t / 0.5f);
    return Palette::mix(middle, low, engine::clamp01((t - 0.5f) / 0.5f));
}

// Multiplies the colour channels and leaves alpha alone. A factor above 1 brightens, which the
// pale patches of the wash in range() rely on.
Color scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

}  // namespace

engine::Painter LandscapePainter::paint(const Noise& noise) {
    engine::Painter canvas(kWidth, kHeight);
    std::vector<Range> all = ranges(noise);
    // hidden[i][x]: from which row the ranges in front of range i cover column x completely.
    std::vector<std::vector<float>> hidden(all.size(), std::vector<float>(kWidth, kH));
    // Works from the front band backwards, as each entry starts from the one in front of it; the
    // front band itself keeps kH, being hidden by nothing. Crest samples of 300.2, 300.6 and 301.1
    // give ceil(301.1) + 1 = 303, so bands behind stop after row 302. The lowest sample counts,
    // because the partly covered edge rows still show what lies behind them.
    for (size_t i = all.size() - 1; i > 0; --i)
        for (int x = 0; x < kWidth; ++x) {
            const float* c = all[i].crest.data() + static_cast<size_t>(x) * 3;
            hidden[i - 1][static_cast<size_t>(x)] =
                std::min(hidden[i][static_cast<size_t>(x)], std::ceil(std::max({c[0], c[1], c[2]})) + 1.0f);
        }
    // The same rule carried one step further: the row in each column from which the farthest band,
    // or something in front of it, covers the sky.
    std::vector<float> belowSky(kWidth);
    for (int x = 0; x < kWidth; ++x) {
        const float* c = all[0].crest.data() + static_cast<size_t>(x) * 3;
        belowSky[static_cast<size_t>(x)] =
            std::min(hidden[0][static_cast<size_t>(x)], std::ceil(std::max({c[0], c[1], c[2]})) + 1.0f);
    }
    sky(canvas, belowSky);
    moon(canvas, noise);
    // Each band is finished with its trees and strokes before the next one starts, so whatever
    // spills below a nearer crest is painted over. The veil comes last for the two farthest bands
    // and lies across their feet: with base 322 it fills rows 292 to 351.
    for (size_t i = 0; i < all.size(); ++i) {
        range(canvas, noise, all[i], hidden[i]);
        if (all[i].trees) trees(canvas, noise, all[i]);
        if (!all[i].water) strokes(canvas, noise, all[i]);
        if (i < 2) mist(canvas, noise, all[i].base - 30.0f, 60.0f, static_cast<int>(i));
    }
    // The foreground follows the last band because it has no place in the hidden rows. The grain
    // must come last, so that it tones pine and birds along with the rest.
    pine(canvas);
    birds(canvas);
    grain(canvas, noise);
    return canvas;
}

std::vector<LandscapePainter::Range> LandscapePainter::ranges(const Noise& noise) {
    std::vector<Range> out;
    out.push_back({Color::hex(0x86919A),
                   Color::hex(0xE2DBC6),
                   322,
                   140,
                   230,
                   6,
                   3,
                   {{60, 150, 50},
                    {150, 215, 46},
                    {235, 120, 58},
                    {415, 165, 62},
                    {498, 240, 50},
                    {585, 150, 56},
                    {680, 100, 66},
                    {872, 200, 58},
                    {948, 135, 52}}});
    out.push_back({Color::hex(0x5E686D),
                   Color::hex(0xD9D2BD),
                   376,
                   110,
                   286,
                   7,
                   7,
                   {{0, 120, 90},
                    {118, 86, 78},
                    {300, 150, 82},
                    {378, 112, 66},
                    {640, 134, 88},
                    {758, 96, 78},
                    {905, 156, 96}}});
    Range near{Color::hex(0x353D41),
               Color::hex(0xCFC9B5),
               458,
               70,
               420,
               5,
               11,
               {{80, 72, 150}, {262, 40, 120}, {520, 56, 160}, {700, 30, 110}, {870, 78, 160}}};
    // Has to be set before the push, which stores a copy.
    near.trees = true;
    out.push_back(near);
    // With no peaks and no roughness, crestAt() returns the base itself, so the shore is a
    // straight line at the horizon. Coming after the near hills, whose base is 458, it cuts off
    // their feet at row 452.
    Range lake{Color::hex(0xE0D9C4), Color::hex(0xB9B6A6), kHorizon, 90, kH, 0, 19, {}};
    lake.water = true;
    out.push_back(lake);
    // The two dark cliffs have bases below the bottom edge of 540, so they appear only where their
    // peaks lift them into view, and the lake stays open between them.
    out.push_back(
        {Color::hex(0x1F201F), Color::hex(0x3A3C3A), 590, 260, kH, 7, 13, {{30, 330, 250}, {140, 250, 150}}});
    out.push_back(
        {Color::hex(0x232423), Color::hex(0x3A3C3A), 600, 260, kH, 5, 17, {{960, 190, 190}, {860, 120, 90}}});
    for (Range& r : out) {
        // Each peak stands between two lower shoulders.
        int salt = r.seed * 7;
        // The shoulders are fixed by hash, with a fresh salt for each part. For the peak {60, 150,
        // 50} and hashes of 0.5 they stand 22.5 pixels to either side, at 37.5 and 82.5, with
        // height 93.75 and half width 30. The middle part is the peak unchanged.
        for (const Peak& p : r.peaks) {
            for (int part = 0; part < 3; ++part, ++salt) {
                float side = static_cast<float>(part - 1);
                r.parts.push_back(
                    {p.centre + side * p.halfWidth * (0.35f + 0.2f * Noise::hash(salt, 0, 61u)),
                     part == 1 ? p.height : p.height * (0.5f + 0.25f * Noise::hash(salt, 1, 61u)),
                     part == 1 ? p.halfWidth : p.halfWidth * 0.6f});
            }
        }
        // crestAt() reads parts, not peaks, so the table can be filled only once the shoulders
        // exist. The samples of column x lie at x * 3 to x * 3 + 2, the layout that paint() and
        // range() index.
        r.crest.resize(static_cast<size_t>(kWidth) * 3);
        for (int x = 0; x < kWidth; ++x)
            for (int k = 0; k < 3; ++k)
                r.crest[static_cast<size_t>(x) * 3 + static_cast<size_t>(k)] =
                    crestAt(noise, r, static_cast<float>(x) + kSubColumns[k]);
    }
    return out;
}

// Gives the crest's y at any x, also beyond the picture's sides, which strokes and trees can reach
// and the crest table cannot. Half widths must not be 0, as they divide.
float LandscapePainter::crestAt(const Noise& noise, const Range& r, float x) {
    float seed = static_cast<float>(r.seed) * 23.0f;
    float rise = 0.0f;
    for (const Peak& p : r.parts) {
        float t = std::abs(x - p.centre) / p.halfWidth;
        if (t >= 1.0f) continue;
        // Steep karst flanks with rounded tops, broken by ledges and knobs of rock.
        float profile = 1.0f - t * std::sqrt(t) * (1.4f - 0.4f * t);
        float ledges = 1.0f + 0.25f * (noise.smooth(x * 0.07f + seed, seed + 3.0f) - 0.5f);
        float knobs = (noise.smooth(x * 0.7f + seed, seed + 9.0f) - 0.5f) * 0.1f * p.height;
        // The highest part wins instead of the parts adding up, so overlapping shoulders do not
        // pile into a taller hill.
        rise = std::max(rise, (p.height * ledges + knobs) * profile);
    }
    float wobble = (noise.smooth(x * 0.05f + seed, seed) - 0.5f) * 2.0f +
                   (noise.smooth(x * 0.9f, seed + 40.0f) - 0.5f) * 0.5f;
    return r.base - rise - wobble * r.roughness;
}

void LandscapePainter::sky(engine::Painter& canvas, const std::vector<float>& below) {
    for (int y = 0; y < kHeight; ++y) {
        Color c = skyAt(static_cast<float>(y) + 0.5f);
        for (int x = 0; x < kWidth; ++x)
            if (static_cast<float>(y) < below[static_cast<size_t>(x)]) canvas.blend(x, y, c);
    }
}

void LandscapePainter::moon(engine::Painter& canvas, const Noise& noise) {
    // The moon is the paper left bare inside a darker wash of cloud.
    Shape disc = Shape::circle(kMoon, kMoonRadius);
    // The wash thins out to nothing at 160 pixels from the moon's centre, so it leaves no rim on
    // the sky. The opaque disc then covers its middle, which is why it must be laid first.
    canvas.fillWith(Shape::circle(kMoon, 160.0f), [&](Vec2 p) {
        float d = (p - kMoon).length() / 160.0f;
        float cloud = noise.smooth(p.x * 0.35f, p.y * 0.7f);
        float a = engine::clamp01(1.0f - d) * (0.35f + 0.4f * cloud);
        return Color::hex(0x6F777C, a * 0.75f);
    });
    canvas.glow(disc, 22, Color::hex(0xF3EEDD, 0.6f));
    canvas.fill(disc, Paint::radial(kMoon - Vec2{12, 14}, kMoonRadius * 1.4f, Color::hex(0xFFFCF2),
                                    Color::hex(0xF1E6C8)));
    // Thin cloud drifting across the moon's face.
    canvas.shadow(Shape::ellipse({752, 146}, {120, 7}), {}, 10, Color::hex(0x7C8388, 0.16f));
}

void LandscapePainter::range(engine::Painter& canvas, const Noise& noise, const Range& r,
                             const std::vector<float>& hidden) {
    float seed = static_cast<float>(r.seed) * 31.0f;
    for (int x = 0; x < kWidth; ++x) {
        float fx = static_cast<float>(x);
        const float* c = r.crest.data() + static_cast<size_t>(x) * 3;
        float top = std::min({c[0], c[1], c[2]}), full = std::max({c[0], c[1], c[2]});
        // Rows from here down belong to nearer bands. A crest below this row leaves the loop
        // empty, which is how the cliffs vanish between their peaks.
        int end = std::min(kHeight, static_cast<int>(hidden[static_cast<size_t>(x)]));
        // The wash noise along this column, between two lattice rows at a time.
        float washX = fx * 0.12f + seed;
        int washColumn = static_cast<int>(std::floor(washX));
        float washT = washX - std::floor(washX);
        auto washAt = [&](int row) {
            return noise.at(washColumn, row) +
                   (noise.at(washColumn + 1, row) - noise.at(washColumn, row)) * washT;
        };
        float mistLine = r.mistTop + (noise.smooth(fx * 0.015f + seed, seed + 5.0f) - 0.5f) * 50.0f;
        for (int y = std::max(0, static_cast<int>(top)); y < end; ++y) {
            float fy = static_cast<float>(y);
            float cover = 1.0f;
            // Share of the pixel below the crest, averaged over the three samples. With 100.2,
            // 100.5 and 101.4, row 100 gets (0.8 + 0.5 + 0) / 3 = 0.43, row 101 gets 0.87 and row
            // 102 is full.
            if (fy < full)
                cover = (engine::clamp01(fy + 1.0f - c[0]) + engine::clamp01(fy + 1.0f - c[1]) +
                         engine::clamp01(fy + 1.0f - c[2])) /
                        3.0f;
            if (r.water) {
                canvas.blend(x, y, water(noise, fx, fy).withAlpha(cover));
                continue;
            }
            // From 70 pixels below the mist line the general formula would yield pure sky colour
            // anyway, so this shortcut changes nothing but the cost. The edge pixels are kept out
            // of it because they still need their partial cover.
            if (fy >= mistLine + 70.0f && cover >= 1.0f) {
                // Deep in the mist, which is the sky's own colour: nothing more down to the hidden rows.
                for (; y < end; ++y)
                    canvas.blend(x, y, skyAt(static_cast<float>(y) + 0.5f));
                break;
            }
            float depth = fy + 0.5f - c[1];
            float pale = engine::clamp01(depth / r.fade);
            // Eases the mist in and out over 70 pixels, without a visible line at either end: 17.5
            // pixels down gives 0.16 and 35 pixels gives 0.5.
            float rising = engine::clamp01((fy - mistLine) / 70.0f);
            rising = rising * rising * (3.0f - 2.0f * rising);
            // Uneven wash: darker pools and paler patches, strongest near the crest; a dark crest line.
            float wy = fy * 0.05f + seed, wf = std::floor(wy);
            int row = static_cast<int>(wf);
            float upper = washAt(row);
            float wash = upper + (washAt(row + 1) - upper) * (wy - wf) - 0.5f;
            // The wash is centred on 0, so it darkens or lightens, by up to 17.5 percent for noise
            // between 0 and 1. It dies away as the ink pales, at r.fade pixels below the crest.
            float shade = 1.0f - 0.35f * wash * (1.0f - pale);
            if (depth < 2.5f) shade *= 1.0f - 0.25f * (1.0f - engine::clamp01(depth / 2.5f));
            // The ink goes at most 45 percent of the way to the mist colour; the rest of the
            // fading is the blend into the sky of the same row, which makes the foot of a hill
            // melt into its background.
            Color ink = scaled(Palette::mix(r.ridge, r.mist, 0.45f * pale * (2.0f - pale)), shade);
            canvas.blend(x, y, Palette::mix(ink, skyAt(fy + 0.5f), rising).withAlpha(cover));
        }
    }
}

Color LandscapePainter::water(const Noise& noise, float x, float y) {
    constexpr Color shore = Color::hex(0xE3DCC7), deep = Color::hex(0x8F8F84);
    // The root darkens the water quickly near the shore and slowly afterwards: row 474 is a
    // quarter of the way down but already has depth 0.5.
    float t = engine::clamp01((y - kHorizon) / (kH - kHorizon)), depth = std::sqrt(t);
    Color base = Palette::mix(shore, deep, depth);
    // Long thin ripples, and the moon's broken path on the water.
    float ripple = noise.smooth(x * 0.02f + 50.0f, y * 1.3f);
    Color water = scaled(base, 1.0f - engine::clamp01((ripple - 0.6f) * 2.5f) * 0.22f);
    // The moon's path is centred under the moon and widens from 24 pixels either side at the shore
    // to 74 at the bottom. Its light is multiplied by depth, so it starts from nothing at the
    // shore.
    float dx = std::abs(x - kMoon.x) / (24.0f + 50.0f * t);
    if (dx >= 1.0f) return water;
    float glint = noise.smooth(x * 0.1f + 90.0f, y * 1.6f);
    float light = (1.0f - dx * dx) * engine::clamp01((glint - 0.4f) * 3.0f) * depth;
    return Palette::mix(water, Color::hex(0xFFFBEF), light * 0.85f);
}

void LandscapePainter::mist(engine::Painter& canvas, const Noise& noise, float y, float height, int seed) {
    constexpr Color veil = Color::hex(0xEEE7D3);
    int y0 = std::max(0, static_cast<int>(y)), y1 = std::min(kHeight, static_cast<int>(y + height));
    for (int py = y0; py < y1; ++py) {
        float t = (static_cast<float>(py) - y) / height;
        // The sine is 0 at the top and bottom of the band and 1 in the middle, so the veil has no
        // hard edge. Wisps below 0.3 leave holes; in the middle row a wisp of 0.55 gives alpha
        // 0.32.
        float band = std::sin(t * engine::kPi);
        for (int x = 0; x < kWidth; ++x) {
            float wisp = noise.smooth(static_cast<float>(x) * 0.12f + static_cast<float>(seed) * 70.0f,
                                      static_cast<float>(py) * 0.5f);
            float a = band * band * engine::clamp01((wisp - 0.3f) * 1.6f) * 0.8f;
            if (a > 0.004f) canvas.blend(x, py, veil.withAlpha(a));
        }
    }
}

void LandscapePainter::strokes(engine::Painter& canvas, const Noise& noise, const Range& r) {
    // Long fibre strokes down the flanks, following the outline a little inside it: the painter's
    // texture on the rock.
    Color ink = Palette::darker(r.ridge, 0.4f).withAlpha(0.35f);
    int salt = r.seed * 101;
    for (const Peak& p : r.peaks) {
        // Taller peaks get more strokes: a height of 150 gives 5, and one below 26 would get none.
        // The salt runs on across the peaks, so no two strokes of a band share their hashes.
        int count = static_cast<int>(p.height / 26.0f);
        for (int i = 0; i < count; ++i, ++salt) {
            float spread = Noise::hash(salt, 1, 51u) * 1.6f - 0.8f;
            float outward = spread < 0.0f ? -1.0f : 1.0f;
            float x = p.centre + spread * p.halfWidth * 0.5f;
            float inset = 3.0f + Noise::hash(salt, 2, 51u) * p.height * 0.25f;
            float reach = p.halfWidth * (0.25f + 0.45f * Noise::hash(salt, 3, 51u));
            std::vector<Vec2> spine;
            for (int k = 0; k <= 6; ++k) {
                float t = static_cast<float>(k) / 6.0f;
                float px = x + outward * reach * t;
                // Starts inside the outline and sinks deeper as it runs outwards, so the stroke
                // follows the slope without touching the crest. It is cut 30 pixels below the mist
                // top, where ink would show through the mist, and a stub of fewer than three
                // points is dropped.
                float py = crestAt(noise, r, px) + inset * (1.0f + 0.8f * t) + t * 6.0f;
                if (py > r.mistTop + 30.0f) break;
                spine.push_back({px, py});
            }
            if (spine.size() < 3) continue;
            Brush brush(ink, static_cast<uint32_t>(salt));
            brush.dryness = 0.75f;
            float w = 1.5f + Noise::hash(salt, 4, 51u) * 2.0f;
            brush.stroke(canvas, Brush::pressed(spine, w * 0.6f, w, 0.5f));
        }
    }
}

void LandscapePainter::trees(engine::Painter& canvas, const Noise& noise, const Range& r) {
    Color tone = Palette::darker(r.ridge, 0.3f);
    for (int i = 0; i < 60; ++i) {
        // Trees stand 16 pixels apart with a shift of up to 10 for hashes between 0 and 1, so they
        // keep their order. The foot is sunk 2.5 pixels into the hill to leave no gap on a slope.
        float x = 8.0f + static_cast<float>(i) * 16.0f + Noise::hash(i, r.seed, 5u) * 10.0f;
        float h = 6.0f + Noise::hash(i, r.seed, 9u) * 7.0f, w = h * 0.28f;
        float base = crestAt(noise, r, x) + 2.5f;
        canvas.fill(Outline({{x - w, base},
                             {x - w * 0.3f, base - h * 0.6f},
                             {x, base - h},
                             {x + w * 0.3f, base - h * 0.6f},
                             {x + w, base}}),
                    tone);
    }
}

// The coordinates are fixed and do not follow crestAt(), so moving the left cliff's peaks would
// leave the trunk standing where it is. Wood comes first, and the needle pads then cover the ends
// of trunk and limbs.
void LandscapePainter::pine(engine::Painter& canvas) {
    constexpr Color bark = Color::hex(0x171716);
    Brush trunk(bark, 3u);
    trunk.dryness = 0.55f;
    trunk.core = 0.5f;
    trunk.stroke(canvas,
                 Brush::pressed(Path::curve({112, 322}, {124, 238}, {212, 222}, {322, 150}, 14), 22, 15, 5));
    Brush limb(bark, 5u);
    limb.dryness = 0.45f;
    limb.stroke(canvas, Brush::pressed(Path::curve({180, 228}, {196, 196}, {170, 172}, 7), 8, 6, 3));
    limb.stroke(canvas, Brush::pressed(Path::curve({252, 196}, {282, 202}, {308, 222}, 7), 6, 5, 2.5f));
    limb.stroke(canvas, Brush::pressed(Path::curve({134, 264}, {100, 252}, {70, 258}, 7), 8, 5, 2.5f));
    limb.stroke(canvas, Brush::pressed(Path::curve({294, 164}, {312, 136}, {296, 116}, 6), 6, 4, 2));
    struct Pad {
        Vec2 at;
        float width;
    };
    int salt = 0;
    for (Pad p : {Pad{{322, 146}, 74}, Pad{{296, 112}, 52}, Pad{{260, 180}, 56}, Pad{{312, 222}, 50},
                  Pad{{168, 168}, 64}, Pad{{214, 204}, 40}, Pad{{72, 256}, 58}, Pad{{120, 242}, 34}})
        foliage(canvas, p.at, p.width, salt++);
}

void LandscapePainter::foliage(engine::Painter& canvas, Vec2 at, float width, int salt) {
    constexpr Color needles = Color::hex(0x1A221E);
    // A flat cloud of needles: overlapping lobes, then tufts along the top edge.
    for (int i = 0; i < 5; ++i) {
        float t = static_cast<float>(i) / 4.0f - 0.5f;
        Vec2 c = at + Vec2{t * width * 0.7f,
                           (Noise::hash(i, salt, 31u) - 0.5f) * width * 0.08f + t * t * width * 0.2f};
        float r = width * (0.2f + 0.08f * Noise::hash(i, salt, 37u));
        canvas.shadow(Shape::ellipse(c, {r, r * 0.5f}), {}, 1.5f, needles.withAlpha(0.95f));
    }
    int tufts = static_cast<int>(width / 5.0f);
    for (int i = 0; i < tufts; ++i) {
        float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(tufts) - 0.5f;
        Vec2 root = at + Vec2{t * width * 0.9f, -width * 0.06f + t * t * width * 0.35f};
        for (int k = -2; k <= 2; ++k) {
            // With y downwards, -90 degrees points up. The five needles fan out by 22 degrees
            // each, and the tuft leans outwards with its place: near the left end, at t = -0.5,
            // the middle needle points to -120 degrees.
            float a = (-90.0f + static_cast<float>(k) * 22.0f + t * 60.0f) * engine::kDegToRad;
            // A stride of 9 keeps the five values of k for one pad apart from those of the next.
            float len = width * (0.1f + 0.05f * Noise::hash(i, k + 9 * salt, 41u));
            canvas.fill(Shape::segment(root, root + Vec2{std::cos(a), std::sin(a)} * len, 1.1f),
                        needles.withAlpha(0.9f));
        }
    }
}

void LandscapePainter::birds(engine::Painter& canvas) {
    Brush wing(Color::hex(0x23262A, 0.9f), 21u);
    wing.dryness = 0.1f;
    struct Bird {
        Vec2 at;
        float span;
    };
    // The position is where the two wings meet, and each tip lies one span to its side, so a span
    // of 9 makes a bird 18 pixels wide.
    for (Bird b : {Bird{{612, 112}, 9}, Bird{{640, 94}, 7}, Bird{{590, 92}, 6}, Bird{{664, 120}, 5}}) {
        wing.stroke(canvas, Brush::pressed(Path::curve(b.at - Vec2{b.span, b.span * 0.3f},
                                                       b.at - Vec2{b.span * 0.4f, b.span * 0.5f}, b.at, 5),
                                           0.6f, 1.8f, 1.0f));
        wing.stroke(canvas, Brush::pressed(Path::curve(b.at, b.at + Vec2{b.span * 0.4f, -b.span * 0.6f},
                                                       b.at + Vec2{b.span, -b.span * 0.35f}, 5),
                                           1.0f, 1.8f, 0.6f));
    }
}

void LandscapePainter::grain(engine::Painter& canvas, const Noise& noise) {
    // Aged paper: fibres, and edges browned by time.
    std::vector<float> across(kWidth), down(kHeight);
    for (int x = 0; x < kWidth; ++x) {
        float d = (static_cast<float>(x) - kW * 0.5f) / (kW * 0.5f);
        across[static_cast<size_t>(x)] = d * d;
    }
    for (int y = 0; y < kHeight; ++y) {
        float d = (static_cast<float>(y) - kH * 0.45f) / (kH * 0.55f);
        down[static_cast<size_t>(y)] = d * d;
    }
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // The cap stops the corners from going too dark: their sum of 2 is cut to 1.5, giving
            // 1 - 0.22 * 2.25 = 0.505, while the middle of a side edge has 1 and gets 0.78.
            float r2 = std::min(across[static_cast<size_t>(x)] + down[static_cast<size_t>(y)], 1.5f);
            float paper = 0.965f + 0.05f * noise.at(x * 3, y * 3) + 0.02f * noise.at(x * 11 + 7, y * 13);
            canvas.shade(x, y, paper * (1.0f - 0.22f * r2 * r2));
        }
    }
}

}  // namespace scene
