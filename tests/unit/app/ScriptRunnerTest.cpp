#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "unit/engine/ui/UiTestScene.h"

namespace {

class ScriptRunnerTest : public UiTestScene {
protected:
    // Runs the script frame by frame as the game loop does, at most `frames` frames.
    void play(const std::string& text, int frames = 100) {
        ASSERT_TRUE(runner.load(text)) << runner.error();
        for (int i = 0; i < frames && !runner.isFinished(); ++i) {
            scene.input().beginFrame();
            runner.beforeFrame(scene);
            frame();
            pointerTrail.push_back(scene.input().pointerPosition());
        }
        EXPECT_FALSE(runner.hasFailed()) << runner.error();
        EXPECT_TRUE(runner.isFinished());
    }

    app::ScriptRunner runner;
    std::vector<engine::Vec2> pointerTrail;
};

TEST_F(ScriptRunnerTest, TapPressesTheCanvasPointAndLetsGo) {
    addButton("left", nullptr, {-400.0f, 100.0f}, {200.0f, 100.0f}, 1);
    addButton("right", nullptr, {400.0f, 100.0f}, {200.0f, 100.0f}, 2);
    play("tap 400 120\ntap 0 -300\n");
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_FALSE(scene.input().isPointerHeld());
}

TEST_F(ScriptRunnerTest, DragMovesThePointerInEvenStepsAndReleasesAtTheEnd) {
    play("drag 0 0 100 -40 4\n");
    ASSERT_GE(pointerTrail.size(), 5u);
    EXPECT_FLOAT_EQ(pointerTrail[0].x, 0.0f);
    EXPECT_FLOAT_EQ(pointerTrail[2].x, 50.0f);
    EXPECT_FLOAT_EQ(pointerTrail[4].x, 100.0f);
    EXPECT_FLOAT_EQ(pointerTrail[4].y, -40.0f);
    EXPECT_FALSE(scene.input().isPointerHeld());
}

}  // namespace
