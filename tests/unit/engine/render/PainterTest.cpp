/*
 * Checks the software painter by comparing its pixels with results worked out independently. One
 * test recomputes each operation's coverage from the shape's distance function, pixel by pixel;
 * another adds up alpha and compares it with the exact area. The rest cover blend modes,
 * gradients, and the trip to a texture and back, where colour under clear pixels matters.
 * Distances are negative inside a shape and positive outside.
 */
#include "engine/render/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};

// For opaque paint this sum is the covered area in pixels, as a partly covered pixel adds just its
// share.
float totalAlpha(const Painter& p) {
    float sum = 0.0f;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            sum += p.alpha(x, y);
    return sum;
}

// Eases from 0 to 1 with a flat slope at both ends; input outside that range is clamped first.
float smooth(float t) {
    t = clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

// The painter decides whole blocks of pixels far from an edge; every pixel must still get the
// coverage its own distance gives it, for shapes with an exact distance and for the ellipse's estimate
// (which is only asked for inside the shape's box grown by the reach of the paint).
TEST(Painter, FastPathsPaintWhatEachPixelsDistanceGives) {
    struct Op {
        const char* what;
        std::function<void(Painter&, const Shape&)> paint;
        std::function<float(const Shape&, Vec2)> alpha;  // from the distance at the pixel's centre
        // Each value is the farthest distance that can still receive paint plus one pixel of
        // margin: a fill ends at 0.5, so it gets 1.5.
        float reach;                                     // how far beyond the shape's box it paints
        Vec2 offset;                                     // of a shadow
    };
    const Op ops[] = {
        {"fill",
         [](Painter& p, const Shape& s) { p.fill(s, kRed); },
         [](const Shape& s, Vec2 q) { return clamp01(0.5f - s.distance(q)); },
         1.5f,
         {}},
        {"grown fill",
         [](Painter& p, const Shape& s) { p.fill(s, kRed, Painter::Blend::Over, 1.5f); },
         [](const Shape& s, Vec2 q) { return clamp01(2.0f - s.distance(q)); },
         3.0f,
         {}},
        {"stroke",
         [](Painter& p, const Shape& s) { p.stroke(s, 3.5f, kRed); },
         [](const Shape& s, Vec2 q) { return clamp01(0.5f - (std::abs(s.distance(q)) - 1.75f)); },
         3.25f,
         {}},
        {"glow",
         [](Painter& p, const Shape& s) { p.glow(s, 12, kRed); },
         [](const Shape& s, Vec2 q) {
             // The glow is full on and inside the outline and falls with the square of the fade: 6
             // pixels out it is 0.5 * 0.5 = 0.25.
             float fade = clamp01(1.0f - s.distance(q) / 12.0f);
             return fade * fade;
         },
         13.0f,
         {}},
        {"shadow",
         [](Painter& p, const Shape& s) {
             p.shadow(s, {3, 4}, 6, kRed);
         },
         [](const Shape& s, Vec2 q) {
             // Moving the shadow by (3, 4) is the same as sampling the shape at the point moved
             // back. The ramp runs from 6 inside to 6 outside and passes one half on the shifted
             // outline.
             return 1.0f - smooth((s.distance(q - Vec2{3, 4}) + 6.0f) / 12.0f);
         },
         7.0f,
         {3, 4}},
        {"shadow below",
         [](Painter& p, const Shape& s) {
             p.shadowBelow(s, {0, 3}, 2, kRed);
         },
         [](const Shape& s, Vec2 q) {
             float d = s.distance(q - Vec2{0, 3});
             // This shadow is left out deep under the shape: pixels at least 4.5 inside the
             // shifted outline must stay empty. The soft edge runs from 2 inside to 2 outside.
             return d <= -4.5f ? 0.0f : 1.0f - smooth((d + 2.0f) / 4.0f);
         },
         3.0f,
         {0, 3}},
        {"ink",
         [](Painter& p, const Shape& s) {
             p.ink(s, kRed, 2.5f, Color{0, 0, 1, 1});
         },
         [](const Shape& s, Vec2 q) {
             float d = s.distance(q);
             float inside = clamp01(0.5f - d), line = clamp01(0.5f - (std::abs(d) - 1.25f));
             // The line is laid over the fill, so the fill only adds to what the line leaves open.
             // At 1.25 inside the outline the line covers half and the fill the other half, giving
             // 1 without a seam.
             return line + inside * (1.0f - line);
         },
         2.75f,
         {}},
    };
    const Shape shapes[] = {
        Shape::circle({60, 50}, 37.3f),
        Shape::ellipse({64, 60}, {55, 9}),
        Shape::ellipse({50, 64}, {12, 50}),
        Shape::ring({64, 64}, 30, 44),
        Shape::roundedRect({10, 20, 100, 70}, 14),
        Shape::segment({8, 100}, {118, 14}, 9),
        Shape::polygon({{10, 10}, {118, 20}, {60, 50}, {110, 118}, {14, 100}}),
    };
    for (const Op& op : ops) {
        for (size_t i = 0; i < std::size(shapes); ++i) {
            SCOPED_TRACE(std::string(op.what) + " on shape " + std::to_string(i));
            Painter p(128, 128);
            op.paint(p, shapes[i]);
            // The box moves with the shadow, otherwise pixels on its far side would count as out
            // of reach and go unchecked.
            const Rect box = shapes[i].moved(op.offset).bounds();
            auto near = [&box, reach = op.reach](Vec2 q) {
                return q.x > box.x - reach && q.y > box.y - reach && q.x < box.x + box.w + reach &&
                       q.y < box.y + box.h + reach;
            };
            float worst = 0.0f;
            for (int y = 0; y < 128; ++y)
                for (int x = 0; x < 128; ++x) {
                    Vec2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                    // Out of reach, a pixel is skipped only if the formula asks for paint there,
                    // which an estimated distance may do wrongly. Where it gives zero the pixel is
                    // still compared, so stray paint is caught.
                    if (!near(centre) && op.alpha(shapes[i], centre) > 0.0f) continue;
                    worst = std::max(worst, std::abs(p.alpha(x, y) - op.alpha(shapes[i], centre)));
                }
            // One check on the largest error keeps a failing shape from reporting thousands of
            // pixels.
            EXPECT_LT(worst, 1e-5f);
        }
    }
}

// Coverage adds up to the shape's area whichever way it is covered, by scanline or by distance.
TEST(Painter, CoverageAddsUpToTheArea) {
    struct Case {
        const char* name;
        void (*paint)(Painter&);
        float area;
    };
    const float pi = kPi;
    Case cases[] = {
        {"polygon",
         [](Painter& c) {
             // The expected area is half the cross product of two edges, about 2294 pixels.
             c.fill(std::vector<Vec2>{{10.3f, 8.6f}, {90.2f, 20.1f}, {40.7f, 70.4f}}, Color::white());
         },
         0.5f * std::abs((90.2f - 10.3f) * (70.4f - 8.6f) - (40.7f - 10.3f) * (20.1f - 8.6f))},
        {"polygon past the edges",
         [](Painter& c) {
             // Only the part inside the canvas counts: x from 0 to 60 and y from 0 to 40.
             c.fill(std::vector<Vec2>{{-20, -20}, {60, -20}, {60, 40}, {-20, 40}}, Color::white());
         },
         60.0f * 40.0f},
        {"circle",
         [](Painter& c) {
             c.fill(Shape::circle({50.3f, 49.7f}, 30.0f), Color::white());
         },
         pi * 900.0f},
        {"rounded box",
         [](Painter& c) {
             // Rounding takes from each corner a 10 x 10 square less a quarter circle, about 86
             // pixels in all.
             c.fill(Shape::roundedRect({12.5f, 20.25f, 70, 40}, 10), Color::white());
         },
         70.0f * 40.0f - (4.0f - pi) * 100.0f},
        {"concave polygon by distance",
         [](Painter& c) {
             // The notch at (50, 50) is a triangle 80 wide and 40 high, which takes 1600 from the
             // square's 6400.
             c.fill(Shape::polygon({{10, 10}, {90, 10}, {90, 90}, {50, 50}, {10, 90}}), Color::white());
         },
         80.0f * 80.0f - 0.5f * 80.0f * 40.0f},
        {"stroke of a circle",
         [](Painter& c) {
             // A stroke of width 6 on radius 30 covers the ring between radii 27 and 33.
             c.stroke(Shape::circle({50, 50}, 30.0f), 6.0f, Color::white());
         },
         pi * (33.0f * 33.0f - 27.0f * 27.0f)},
    };
    for (const Case& k : cases) {
        Painter canvas(100, 100);
        k.paint(canvas);
        EXPECT_NEAR(totalAlpha(canvas), k.area, k.area * 0.01f) << k.name;
    }
}

TEST(Painter, BlendsOverInsideOrCutsOut) {
    Painter canvas(40, 20);
    canvas.fill(Shape::rect({0, 0, 20, 20}), Color::hex(0x0000FF));
    canvas.blend(1, 1, Color{1, 0, 0, 0.5f});
    EXPECT_NEAR(canvas.pixel(1, 1).r, 0.5f, 1e-6f);
    EXPECT_NEAR(canvas.pixel(1, 1).b, 0.5f, 1e-6f);
    Shape across = Shape::rect({10, 0, 30, 20});
    // Half red over opaque blue gives half red, and alpha stays 1 because this mode keeps the
    // alpha that is already there. Right of x = 20 the canvas is empty, so nothing appears.
    canvas.fill(across, Color::hex(0xFF0000, 0.5f), Painter::Blend::Atop);
    EXPECT_FLOAT_EQ(canvas.pixel(15, 10).r, 0.5f);
    EXPECT_FLOAT_EQ(canvas.pixel(15, 10).a, 1.0f);
    EXPECT_EQ(canvas.alpha(30, 10), 0.0f);  // nothing beneath to paint on
    canvas.fill(Shape::rect({0, 0, 5, 20}), Color::black(), Painter::Blend::Erase);
    EXPECT_EQ(canvas.alpha(2, 10), 0.0f);
    EXPECT_FLOAT_EQ(canvas.alpha(7, 10), 1.0f);
}

TEST(Painter, GradientsRunBetweenTheirEndsOverLargeAreasToo) {
    for (int height : {1, 40}) {  // the tall one comes from the gradient's table
        Painter p(101, height);
        p.fill(Shape::rect({0, 0, 101, static_cast<float>(height)}),
               Paint::linear({0.5f, 0}, {100.5f, 0}, kRed, Color{0, 0, 1, 1}));
        EXPECT_NEAR(p.pixel(0, 0).r, 1.0f, 0.01f) << height;
        EXPECT_NEAR(p.pixel(50, 0).r, 0.5f, 0.01f) << height;
        EXPECT_NEAR(p.pixel(100, 0).b, 1.0f, 0.01f) << height;
    }
}

TEST(Painter, WritesStraightAlphaKeepingEdgeColourAsAskedAndSmallCopiesKeepTheirWeight) {
    Painter canvas(8, 8);
    canvas.fill(Shape::rect({0, 0, 4, 8}), Color::hex(0xCC3322));
    // 0.001 * 255 is about 0.26, which rounds to 0.
    canvas.blend(7, 0, Color::hex(0x2233CC, 0.001f));  // too faint for a byte of alpha
    Texture bled(8, 8), painted(8, 8);
    canvas.writeTo(bled, 0, 0);
    canvas.writeTo(painted, 0, 0, Painter::Edges::AsPainted);
    auto at = [](const Texture& t, int x, int y, int c) {
        // Four bytes per pixel, row by row; the 8 is the texture's width, so this helper fits only
        // these two textures.
        return t.pixels()[(static_cast<size_t>(y) * 8 + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)];
    };
    EXPECT_EQ(at(bled, 3, 4, 3), 255);
    // The clear neighbour of the edge carries the edge's colour, so filtering does not darken it.
    EXPECT_EQ(at(bled, 4, 4, 3), 0);
    EXPECT_EQ(at(bled, 4, 4, 0), 0xCC);
    EXPECT_EQ(at(bled, 4, 4, 1), 0x33);
    // The colour spreads to the pixel next to the edge, but has not reached this one, two further
    // on.
    EXPECT_EQ(at(bled, 6, 4, 0), 0);
    // As painted: unpainted pixels stay clear and a faint one keeps its own colour.
    EXPECT_EQ(at(painted, 4, 4, 0), 0);
    EXPECT_EQ(at(painted, 7, 0, 3), 0);
    // The alpha byte is 0 and yet the blue survives, so the colour is stored undimmed by alpha.
    EXPECT_EQ(at(painted, 7, 0, 2), 0xCC);
    // Read back, a picture can be painted over.
    Painter again(painted);
    EXPECT_NEAR(again.pixel(2, 2).r, 0xCC / 255.0f, 1e-6f);
    EXPECT_EQ(again.alpha(2, 2), 1.0f);
    Painter small = canvas.downsampled(3, 3);
    // Sums are divided by the pixel count of each size, 9 and 64, to compare mean alpha, about 0.5
    // in both. As 8 is not a multiple of 3, some source pixels must be shared between target
    // pixels.
    EXPECT_NEAR(totalAlpha(small) / 9.0f, totalAlpha(canvas) / 64.0f, 1e-4f);
}
