/*
 * Paints known shapes on small canvases and checks the pixels they leave. Coverage is summed and
 * compared with areas taken from plain geometry, while single pixels are probed where blending,
 * erasing or edge colours show. Each test builds its own canvases, so none depends on what another
 * painted.
 */
#include "scene/art/InkCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Color;
using engine::Shape;
using engine::Vec2;
using scene::InkCanvas;

namespace {

// An opaque fill gives each pixel an alpha equal to the share of it that is covered, so the sum
// over the canvas is the painted area in pixels.
float totalAlpha(const InkCanvas& c) {
    float sum = 0.0f;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            sum += c.alpha(x, y);
    return sum;
}

}  // namespace

// Coverage adds up to the shape's area whichever way it is rasterised: by scanline, by distance with
// the core found from both ends of a row, or as the band of a stroke with its hole skipped.
TEST(InkCanvasTest, CoverageAddsUpToTheArea) {
    struct Case {
        const char* name;
        void (*paint)(InkCanvas&);
        float area;
    };
    const float pi = engine::kPi;
    Case cases[] = {
        {"polygon",
         [](InkCanvas& c) {
             c.fill(std::vector<Vec2>{{10.3f, 8.6f}, {90.2f, 20.1f}, {40.7f, 70.4f}}, Color::white());
         },
         0.5f * std::abs((90.2f - 10.3f) * (70.4f - 8.6f) - (40.7f - 10.3f) * (20.1f - 8.6f))},
        {"polygon past the edges",
         [](InkCanvas& c) {
             // The rectangle measures 80 by 60, but only the part from 0 to 60 and from 0 to 40
             // lies on the canvas, hence an expected 2400.
             c.fill(std::vector<Vec2>{{-20, -20}, {60, -20}, {60, 40}, {-20, 40}}, Color::white());
         },
         60.0f * 40.0f},
        {"circle",
         [](InkCanvas& c) {
             c.fill(Shape::circle({50.3f, 49.7f}, 30.0f), Color::white());
         },
         pi * 900.0f},
        {"rounded box",
         [](InkCanvas& c) {
             c.fill(Shape::roundedRect({12.5f, 20.25f, 70, 40}, 10), Color::white());
         },
         70.0f * 40.0f - (4.0f - pi) * 100.0f},
        {"stroke of a circle",
         [](InkCanvas& c) {
             // A width of 6 is centred on the outline: the band runs from radius 27 to 33, about
             // 1131 pixels.
             c.stroke(Shape::circle({50, 50}, 30.0f), 6.0f, Color::white());
         },
         pi * (33.0f * 33.0f - 27.0f * 27.0f)},
    };
    for (const Case& k : cases) {
        InkCanvas canvas(100, 100);
        k.paint(canvas);
        // The tolerance is one per cent of the area, so it grows with the shape.
        EXPECT_NEAR(totalAlpha(canvas), k.area, k.area * 0.01f) << k.name;
    }
    InkCanvas ring(100, 100);
    ring.stroke(Shape::circle({50, 50}, 30.0f), 6.0f, Color::white());
    EXPECT_EQ(ring.alpha(50, 50), 0.0f);
    // This pixel lies about 12 from the centre, well inside the hole of radius 27; row 19 below is
    // about 30.5 away, in the middle of the band.
    EXPECT_EQ(ring.alpha(50, 38), 0.0f);
    EXPECT_FLOAT_EQ(ring.alpha(50, 19), 1.0f);
}

TEST(InkCanvasTest, BlendModesPaintOverInsideOrCutOut) {
    InkCanvas canvas(40, 20);
    canvas.fill(Shape::rect({0, 0, 20, 20}), Color::hex(0x0000FF));
    Shape across = Shape::rect({10, 0, 30, 20});
    canvas.fill(across, Color::hex(0xFF0000, 0.5f), InkCanvas::Blend::Atop);
    // Half-transparent red over opaque blue gives 0.5 red, and Atop leaves the alpha beneath as it
    // was.
    EXPECT_FLOAT_EQ(canvas.pixel(15, 10).r, 0.5f);
    EXPECT_FLOAT_EQ(canvas.pixel(15, 10).a, 1.0f);
    EXPECT_EQ(canvas.alpha(30, 10), 0.0f);  // nothing beneath to paint on
    canvas.fill(Shape::rect({0, 0, 5, 20}), Color::black(), InkCanvas::Blend::Erase);
    EXPECT_EQ(canvas.alpha(2, 10), 0.0f);
    EXPECT_FLOAT_EQ(canvas.alpha(7, 10), 1.0f);
}

TEST(InkCanvasTest, TexturesKeepColourAtTheEdgesAndSmallCopiesKeepTheirWeight) {
    InkCanvas canvas(8, 8);
    canvas.fill(Shape::rect({0, 0, 4, 8}), Color::hex(0xCC3322));
    engine::Texture texture(8, 8);
    canvas.writeTo(texture, 0, 0);
    const std::vector<uint8_t>& px = texture.pixels();
    auto at = [&](int x, int y, int c) {
        return px[(static_cast<size_t>(y) * 8 + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)];
    };
    EXPECT_EQ(at(3, 4, 3), 255);
    // The clear neighbour of the edge carries the edge's colour, so filtering does not darken it.
    EXPECT_EQ(at(4, 4, 3), 0);
    EXPECT_EQ(at(4, 4, 0), 0xCC);
    EXPECT_EQ(at(4, 4, 1), 0x33);
    // The borrowed colour stops short of column 7, three columns beyond the first clear one.
    EXPECT_EQ(at(7, 4, 0), 0);
    // Three does not divide eight, so source pixels are shared between targets. Half the canvas is
    // covered, and the mean alpha must stay 0.5: 32 of 64 before, 4.5 of 9 after.
    InkCanvas small = canvas.downsampled(3, 3);
    EXPECT_NEAR(totalAlpha(small) / 9.0f, totalAlpha(canvas) / 64.0f, 1e-4f);
}
