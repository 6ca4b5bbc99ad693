/*
 * Follows the tutorial through two battle starts in one game: the first is held at time scale 0
 * until the tutorial is closed, which stores first_game as 1, and the second runs at once.
 */
#include <gtest/gtest.h>

#include "core/App.h"
#include "screens/UI_Teach.h"
#include "unit/support/BattleHarness.h"

namespace {

// The very first battle: the tutorial stops it until the player presses the button, and never shows
// again.
TEST(UI_Teach, TheFirstBattleWaitsForTheTutorialWhichNeverReturns) {
    BattleHarness game;
    game.boot();
    game.app().ui_cover->gameObject().setActive(false);
    game.app().ui_logo->gameObject().setActive(false);
    ASSERT_EQ(App::first_game(), 0);
    App::game_fight_index = 0;
    game.app().startGame();
    game.frame();
    EXPECT_TRUE(game.isActive("ui_teach"));
    EXPECT_EQ(game.scene().time().timeScale(), 0.0f);
    const int clock = game.game().GameTime;
    // Frames go on while the time scale is 0, so the battle's clock must not move.
    game.frames(100);
    EXPECT_EQ(game.game().GameTime, clock);

    game.click("btnClose");
    EXPECT_FALSE(game.isActive("ui_teach"));
    EXPECT_EQ(game.scene().time().timeScale(), 1.0f);
    EXPECT_EQ(game.prefs.getInt("first_game", 0), 1);

    // Puts the first battle's screen away before starting the second.
    game.app().ui_game->gameObject().setActive(false);
    game.app().startGame();
    game.frame();
    EXPECT_FALSE(game.isActive("ui_teach"));
    EXPECT_EQ(game.scene().time().timeScale(), 1.0f);
}

}  // namespace
