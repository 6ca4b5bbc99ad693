#include <gtest/gtest.h>

#include "core/App.h"
#include "core/UI_Change.h"
#include "engine/ui/CanvasGroup.h"
#include "unit/support/GameHarness.h"

namespace {

// At 0.02 s a frame, each half of the default fade is 25 frames.
constexpr int kHalfFade = 25;

class FadeTransition : public ::testing::Test {
protected:
    void SetUp() override {
        game.prefs.setInt("has_agree", 1);
        game.boot();
        fade = game.app().ui_change;
    }
    float alpha() const { return fade->canvasGroup->alpha; }

    GameHarness game;
    UI_Change* fade = nullptr;
};

TEST_F(FadeTransition, CoversWithEaseInThenRunsTheCallbackOnceAndClears) {
    int calls = 0;
    fade->Show([&] { ++calls; });
    EXPECT_TRUE(game.isActive("ui_change"));

    game.frames(10);
    // Eased in on a sine: well below the straight line (0.4) at 40% of the time.
    EXPECT_GT(alpha(), 0.1f);
    EXPECT_LT(alpha(), 0.3f);
    game.frames(kHalfFade - 12);
    EXPECT_EQ(calls, 0);
    game.frames(3);  // covered; the fade back starts a frame later
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);

    game.frames(kHalfFade + 6);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    EXPECT_FALSE(game.isActive("ui_change"));
}

TEST_F(FadeTransition, ASecondShowDropsTheFirstCallbackAndStartsFromClear) {
    int first = 0, second = 0;
    fade->Show([&] { ++first; });
    game.frames(kHalfFade - 5);
    ASSERT_GT(alpha(), 0.5f);

    fade->Show([&] { ++second; });
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    game.frames(kHalfFade - 3);
    EXPECT_EQ(second, 0);  // the fade-in began again from the start
    game.frames(3 * kHalfFade);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(game.isActive("ui_change"));
}

TEST_F(FadeTransition, CompletesWhileTimeStandsStill) {
    game.scene().time().setTimeScale(0.0f);
    int calls = 0;
    fade->Show([&] { ++calls; });
    game.frames(3 * kHalfFade);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(game.isActive("ui_change"));
    EXPECT_EQ(game.scene().time().timeScale(), 0.0f);
}

TEST_F(FadeTransition, TakesEveryPressWhileItCovers) {
    game.click("btnStart");
    game.frames(10);
    game.click("btnStart");  // lands on the overlay, which swallows it
    game.frames(3 * kHalfFade);
    EXPECT_TRUE(game.isActive("ui_main"));
    EXPECT_FALSE(game.isActive("ui_cover"));
    EXPECT_FALSE(game.isActive("ui_change"));
}

}  // namespace
