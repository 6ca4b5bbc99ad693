/*
 * Drives the consent panel that lies over the cover on a first launch. An answer reaches it
 * through btnPress, directly or by a simulated click, and the tests then read the effects from the
 * stored flag, the quit request, the active screens and the calls recorded by the fake host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/App.h"
#include "core/Logo.h"
#include "unit/support/GameHarness.h"

namespace {

// One answer and the state it must leave. Declining asks to quit but leaves the panel open and
// has_agree at 0; an index that is neither answer leaves everything as it was.
struct ConsentCase {
    int index;
    bool quits;
    int agreed;  // "has_agree" afterwards
    bool panelOpen;
    std::vector<std::string> hostCalls;
};

class ConsentAnswer : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentAnswer, AcceptSavesAndStartsTheAdSdkDeclineQuitsOtherwiseNothing) {
    const ConsentCase c = GetParam();
    GameHarness game;
    game.boot();
    ASSERT_TRUE(game.isActive("ui_logo"));
    ASSERT_TRUE(game.host.calls().empty());  // no ads before consent

    game.app().ui_logo->btnPress(c.index);
    game.frame();

    EXPECT_EQ(game.application.isQuitRequested(), c.quits);
    EXPECT_EQ(game.application.exitCode(), 0);
    EXPECT_EQ(App::has_agree(), c.agreed);
    EXPECT_FALSE(game.prefs.hasUnsavedChanges());
    EXPECT_EQ(game.isActive("ui_logo"), c.panelOpen);
    EXPECT_TRUE(game.isActive("ui_cover"));
    EXPECT_EQ(game.host.calls(), c.hostCalls);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswer,
                         ::testing::Values(ConsentCase{1, false, 1, false, {"initGameSDK()"}},
                                           ConsentCase{0, true, 0, true, {}},
                                           ConsentCase{2, false, 0, true, {}}),
                         [](const auto& c) { return "Index" + std::to_string(c.param.index); });

TEST(Consent, ThePlayerAcceptsByClickingAndLaterLaunchesSkipThePanel) {
    GameHarness game;
    game.host.failMethod("initGameSDK");  // no host activity: the game goes on without ads
    game.boot();
    game.click("btnPress(1)");
    EXPECT_FALSE(game.isActive("ui_logo"));
    EXPECT_EQ(App::has_agree(), 1);

    // The same harness boots again, so the consent stored in the first run is what hides the
    // panel. Clearing the calls makes the last check count the second launch alone.
    game.host.clearCalls();
    game.boot();
    EXPECT_FALSE(game.isActive("ui_logo"));
    EXPECT_TRUE(game.isActive("ui_cover"));
    EXPECT_EQ(game.host.calls(), (std::vector<std::string>{"initGameSDK()"}));
}

TEST(Consent, ThePanelKeepsTheCoverFromBeingPressed) {
    GameHarness game;
    game.boot();
    // The button lies under the panel. Had the press arrived, the fade screen ui_change would be
    // active during these five frames.
    game.click("btnStart");
    game.frames(5);
    EXPECT_FALSE(game.isActive("ui_change"));
    EXPECT_TRUE(game.isActive("ui_cover"));
}

}  // namespace
