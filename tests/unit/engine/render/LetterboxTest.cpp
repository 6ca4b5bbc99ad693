/*
 * Checks how the fixed 1920 x 1080 canvas is fitted into a window of another shape, and how points
 * convert between the two. Canvas coordinates start at the centre with y up, window coordinates at
 * the top left with y down.
 */
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using namespace engine;

TEST(Letterbox, FitsTheCanvasWithBarsOnTheSidesThatDoNotFit) {
    struct Case {
        const char* name;
        float w, h;
        float scale, left, top;
    } cases[] = {
        {"16:9", 1280, 720, 1280.0f / 1920.0f, 0, 0},
        {"4:3 bars above and below", 1024, 768, 1024.0f / 1920.0f, 0, (768 - 576) / 2.0f},
        {"21:9 bars left and right", 2520, 1080, 1.0f, (2520 - 1920) / 2.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The smaller of the two ratios wins: 1024 / 1920 is below 768 / 1080, so the canvas
        // becomes 576 high and leaves 192 to share between two bars of 96.
        Letterbox box = Letterbox::fit(c.w, c.h);
        EXPECT_FLOAT_EQ(box.scale, c.scale);
        EXPECT_FLOAT_EQ(box.left, c.left);
        EXPECT_FLOAT_EQ(box.top, c.top);
        // Canvas corners land on the inner edges of the bars; y turns downwards.
        Vec2 topLeft = box.canvasToWindow({-960, 540});
        Vec2 bottomRight = box.canvasToWindow({960, -540});
        EXPECT_FLOAT_EQ(topLeft.x, c.left);
        EXPECT_FLOAT_EQ(topLeft.y, c.top);
        EXPECT_FLOAT_EQ(bottomRight.x, c.w - c.left);
        EXPECT_FLOAT_EQ(bottomRight.y, c.h - c.top);
        Vec2 centre = box.windowToCanvas({c.w / 2, c.h / 2});
        EXPECT_NEAR(centre.x, 0.0f, 1e-3f);
        EXPECT_NEAR(centre.y, 0.0f, 1e-3f);
        Vec2 back = box.windowToCanvas(box.canvasToWindow({300, -200}));
        EXPECT_NEAR(back.x, 300.0f, 1e-2f);
        EXPECT_NEAR(back.y, -200.0f, 1e-2f);
    }
}

TEST(Letterbox, PointsInABarLieOutsideTheCanvas) {
    Letterbox box = Letterbox::fit(1024, 768);
    // The upper bar ends at y = 96, so y = 10 is 86 pixels above the canvas, or 161.25 canvas
    // units beyond 540.
    EXPECT_GT(box.windowToCanvas({512, 10}).y, 540.0f);
    EXPECT_LT(box.windowToCanvas({512, 760}).y, -540.0f);
    EXPECT_EQ(Letterbox::fit(0, 0).windowToCanvas({5, 5}), Vec2{});  // minimised window: no NaN
}
