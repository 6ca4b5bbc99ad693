#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using namespace engine;

// The canvas takes the window's width from 4:3 to 21:9; only beyond those does a window show bars.
TEST(Letterbox, TheCanvasTakesTheWindowsShapeAndBarsOnlyBeyond4To3And21To9) {
    struct Case {
        const char* name;
        float w, h;
        float canvasWidth, scale, left, top;
    } cases[] = {
        {"16:9", 1280, 720, 1920, 720.0f / 1080.0f, 0, 0},
        {"4:3", 1024, 768, 1440, 768.0f / 1080.0f, 0, 0},
        {"20:9", 2400, 1080, 2400, 1.0f, 0, 0},
        {"21:9", 1680, 720, 2520, 720.0f / 1080.0f, 0, 0},
        {"32:9: bars left and right", 3840, 1080, 2520, 1.0f, (3840 - 2520) / 2.0f, 0},
        {"5:4: bars above and below", 1280, 1024, 1440, 1280.0f / 1440.0f, 0, (1024 - 960) / 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(box.canvasWidth, c.canvasWidth);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.left, c.left);
        EXPECT_FLOAT_EQ(box.top, c.top);
        // Canvas corners land on the inner edges of the bars; y turns downwards.
        const float half = c.canvasWidth / 2;
        const Vec2 topLeft = box.canvasToWindow({-half, 540});
        const Vec2 bottomRight = box.canvasToWindow({half, -540});
        EXPECT_NEAR(topLeft.x, c.left, 1e-3f);
        EXPECT_NEAR(topLeft.y, c.top, 1e-3f);
        EXPECT_NEAR(bottomRight.x, c.w - c.left, 1e-2f);
        EXPECT_NEAR(bottomRight.y, c.h - c.top, 1e-2f);
        // The pointer's map: the window's middle and corners are the canvas's, and back again.
        const Vec2 centre = box.windowToCanvas({c.w / 2, c.h / 2});
        EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
        const Vec2 corner = box.windowToCanvas({c.left, c.top});
        EXPECT_NEAR(corner.x, -half, 1e-2f);
        EXPECT_NEAR(corner.y, 540.0f, 1e-2f);
        const Vec2 back = box.windowToCanvas(box.canvasToWindow({half - 10, -200}));
        EXPECT_NEAR(back.x, half - 10, 1e-2f);
        EXPECT_NEAR(back.y, -200.0f, 1e-2f);
    }
}

TEST(Letterbox, PointsInABarLieOutsideTheCanvas) {
    const Letterbox tall = Letterbox::fit(1280, 1024);
    EXPECT_GT(tall.windowToCanvas({640, 10}).y, 540.0f);
    EXPECT_LT(tall.windowToCanvas({640, 1020}).y, -540.0f);
    const Letterbox wide = Letterbox::fit(3840, 1080);
    EXPECT_LT(wide.windowToCanvas({10, 540}).x, -1260.0f);
    EXPECT_GT(wide.windowToCanvas({3830, 540}).x, 1260.0f);
    EXPECT_EQ(Letterbox::fit(0, 0).windowToCanvas({5, 5}), Vec2{});  // minimised window: no NaN
    EXPECT_FLOAT_EQ(Letterbox::fit(0, 0).canvasWidth, CanvasShape::kReferenceWidth);
}

// A cutout's pixels turn into canvas units; a bar already holds its share of one.
TEST(Letterbox, TheCanvasShapeTakesWhatCutoutsReachPastTheBars) {
    const EdgeInsets hole{120, 0, 0, 30};
    const CanvasShape phone = Letterbox::fit(1200, 540).shape(hole);  // 20:9 at half scale
    EXPECT_FLOAT_EQ(phone.width, 2400.0f);
    EXPECT_FLOAT_EQ(phone.cutout.left, 240.0f);
    EXPECT_FLOAT_EQ(phone.cutout.right, 0.0f);
    EXPECT_FLOAT_EQ(phone.cutout.bottom, 60.0f);

    const CanvasShape wider = Letterbox::fit(3840, 1080).shape(EdgeInsets{700, 600, 0, 0});  // bars of 660
    EXPECT_FLOAT_EQ(wider.cutout.left, 40.0f);
    EXPECT_FLOAT_EQ(wider.cutout.right, 0.0f);
    EXPECT_EQ(Letterbox::fit(1920, 1080).shape(), CanvasShape{});
}
