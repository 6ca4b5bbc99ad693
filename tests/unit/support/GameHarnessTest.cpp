/*
 * Boots the headless game on fresh harnesses, then twice on one, checking that process-wide state
 * resets while the saved preferences carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "unit/support/GameHarness.h"

namespace {

TEST(GameHarness, BootsManyTimesInOneProcess) {
    for (int run = 0; run < 3; ++run) {
        GameHarness game;
        game.boot();
        ASSERT_NE(App::Instance(), nullptr) << "run " << run;
        EXPECT_TRUE(game.isActive("ui_logo")) << "run " << run;  // each harness is a fresh install
        App::game_fight_index = 7;
        // Ending at 150 after losing 50 means every run starts from 200.
        App::AddMoney(-50);
        EXPECT_EQ(App::total_money(), 150);
    }
    // Each harness died with its loop pass, so no explicit shutdown() was needed.
    EXPECT_EQ(App::Instance(), nullptr);
    EXPECT_FALSE(App::Exists());
    EXPECT_EQ(App::game_fight_index, 0);  // put back by the teardown
}

TEST(GameHarness, ALaterBootIsTheNextLaunchOnTheSameSave) {
    GameHarness game;
    game.boot();
    game.click("btnPress(1)");
    const std::string slots = game.prefs.getString("WuXueManager");
    // Leaves only the second boot's lines for the count and indexes below.
    game.log.clear();

    game.boot();
    EXPECT_FALSE(game.isActive("ui_logo"));
    ASSERT_EQ(game.log.size(), 3u);
    EXPECT_EQ(game.log[0], R"(DanyaoManager 2 = {"danyao_list":[]})");
    EXPECT_EQ(game.log[2], "WuXueManager 2 = " + slots);
}

}  // namespace
