#include <gtest/gtest.h>

#include "engine/render/Painter.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};

float alphaAt(const Painter& p, int x, int y) {
    return p.pixel(x, y).a;
}

}  // namespace

TEST(Painter, FilledCircleCoversItsCentreNotItsOutsideAndSoftensItsEdge) {
    Texture t(64, 64);
    Painter p(t);
    uint64_t before = t.version();
    p.fill(Shape::circle({32.5f, 32.5f}, 10), kRed);  // centred on pixel (32, 32)
    EXPECT_GT(t.version(), before);
    EXPECT_EQ(p.pixel(32, 32), kRed);
    EXPECT_EQ(alphaAt(p, 32, 45), 0.0f);
    EXPECT_EQ(alphaAt(p, 2, 2), 0.0f);
    // A pixel the edge crosses is partly covered.
    float edge = alphaAt(p, 42, 32);  // its centre lies on the outline: half in
    EXPECT_GT(edge, 0.4f);
    EXPECT_LT(edge, 0.6f);
}

TEST(Painter, ShapesCoverWhatTheyShould) {
    struct Case {
        const char* name;
        Shape shape;
        Vec2 inside;
        Vec2 outside;
    } cases[] = {
        {"ring hole", Shape::ring({32, 32}, 8, 14), {32 + 11, 32}, {32, 32}},
        {"ellipse", Shape::ellipse({32, 32}, {20, 6}), {50, 32}, {32, 42}},
        {"rounded corner", Shape::roundedRect({10, 10, 40, 30}, 10), {30, 12}, {11, 11}},
        {"triangle", Shape::polygon({{10, 50}, {50, 50}, {30, 10}}), {30, 40}, {12, 14}},
        {"concave notch",
         Shape::polygon({{10, 10}, {50, 10}, {50, 50}, {30, 30}, {10, 50}}),
         {14, 40},
         {30, 45}},
        {"segment", Shape::segment({10, 10}, {50, 50}, 4), {30, 31}, {30, 40}},
        {"moved circle", Shape::circle({10, 10}, 5).moved({30, 30}), {40, 40}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture t(64, 64);
        Painter p(t);
        p.fill(c.shape, kRed);
        EXPECT_EQ(alphaAt(p, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), 1.0f);
        EXPECT_EQ(alphaAt(p, static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), 0.0f);
    }
}

TEST(Painter, StrokeFollowsTheOutlineOnly) {
    Texture t(64, 64);
    Painter p(t);
    p.stroke(Shape::circle({32, 32}, 20), 4, kRed);
    EXPECT_EQ(alphaAt(p, 32 + 20, 32), 1.0f);
    EXPECT_EQ(alphaAt(p, 32, 32), 0.0f);
    EXPECT_EQ(alphaAt(p, 32 + 24, 32), 0.0f);
}

TEST(Painter, BlendsStraightAlphaOver) {
    Texture t(4, 4);
    Painter p(t);
    p.clear({0, 0, 1, 1});
    p.blend(1, 1, {1, 0, 0, 0.5f});
    Color c = p.pixel(1, 1);
    EXPECT_NEAR(c.r, 0.5f, 0.01f);
    EXPECT_NEAR(c.b, 0.5f, 0.01f);
    EXPECT_EQ(c.a, 1.0f);
    // Over a transparent pixel the colour stays whole and only the alpha is partial.
    p.clear();
    p.blend(1, 1, {1, 0, 0, 0.5f});
    EXPECT_NEAR(p.pixel(1, 1).r, 1.0f, 0.01f);
    EXPECT_NEAR(p.pixel(1, 1).a, 0.5f, 0.01f);
}

TEST(Painter, GradientsRunBetweenTheirEnds) {
    Texture t(101, 1);
    Painter p(t);
    p.fill(Shape::rect({0, 0, 101, 1}), Paint::linear({0.5f, 0}, {100.5f, 0}, kRed, Color{0, 0, 1, 1}));
    EXPECT_NEAR(p.pixel(0, 0).r, 1.0f, 0.01f);
    EXPECT_NEAR(p.pixel(50, 0).r, 0.5f, 0.01f);
    EXPECT_NEAR(p.pixel(100, 0).b, 1.0f, 0.01f);

    Paint radial =
        Paint::radial({0, 0}, 10, {{0.0f, kRed}, {0.5f, Color{0, 1, 0, 1}}, {1.0f, Color{0, 1, 0, 0}}});
    EXPECT_EQ(radial.at({0, 0}), kRed);
    EXPECT_EQ(radial.at({0, 5}), (Color{0, 1, 0, 1}));
    EXPECT_EQ(radial.at({30, 0}).a, 0.0f);
    // Fading into a transparent stop keeps the colour rather than darkening.
    EXPECT_NEAR(radial.at({7.5f, 0}).g, 1.0f, 1e-4f);
    EXPECT_NEAR(radial.at({7.5f, 0}).a, 0.5f, 1e-4f);
}

TEST(Painter, GlowAndShadowFadeOutsideTheShape) {
    Texture t(64, 64);
    Painter p(t);
    p.glow(Shape::circle({32, 32}, 8), 12, kRed);
    EXPECT_EQ(alphaAt(p, 32, 32), 1.0f);
    float near = alphaAt(p, 32 + 11, 32), far = alphaAt(p, 32 + 17, 32);
    EXPECT_GT(near, far);
    EXPECT_GT(far, 0.0f);
    EXPECT_EQ(alphaAt(p, 32 + 21, 32), 0.0f);

    Texture s(64, 64);
    Painter shadow(s);
    shadow.shadow(Shape::circle({20, 20}, 8), {10, 10}, 4, {0, 0, 0, 0.5f});
    EXPECT_NEAR(alphaAt(shadow, 30, 30), 0.5f, 0.01f);
    EXPECT_EQ(alphaAt(shadow, 20, 20), 0.0f);  // where the shape itself was
    float soft = alphaAt(shadow, 38, 30);
    EXPECT_GT(soft, 0.05f);
    EXPECT_LT(soft, 0.45f);
}

TEST(Painter, BlurSpreadsWithoutLosingColourOrLeavingTheArea) {
    Texture t(40, 20);
    Painter right(t, {20, 0, 20, 20});
    right.fill(Shape::rect({0, 0, 20, 20}), kRed);  // the right half, through the area's origin
    Painter left(t, {0, 0, 20, 20});
    left.fill(Shape::rect({8, 8, 4, 4}), Color{0, 1, 0, 1});
    left.blur(6);
    EXPECT_LT(left.pixel(10, 10).a, 1.0f);
    EXPECT_GT(left.pixel(10, 4).a, 0.0f);
    EXPECT_NEAR(left.pixel(10, 4).g, 1.0f, 0.02f);  // no dark fringe from the transparent pixels
    EXPECT_EQ(left.pixel(10, 4).r, 0.0f);
    EXPECT_EQ(right.pixel(0, 10), kRed);     // nothing bled across the area's edge
    EXPECT_EQ(right.pixel(30, 10).a, 0.0f);  // outside the area reads as nothing
}
