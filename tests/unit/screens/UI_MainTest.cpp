#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/UI_Cover.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "screens/UI_Main.h"
#include "unit/support/GameHarness.h"

namespace {

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        game.prefs.setInt("has_agree", 1);
        game.boot();
        menu = game.app().ui_main;
    }
    GameHarness game;
    UI_Main* menu = nullptr;
};

TEST_F(MainMenu, ShowsTheCoinBalance) {
    App::AddMoney(35);
    menu->show(false);
    EXPECT_EQ(menu->txt_money->text, "235");
}

TEST_F(MainMenu, ReturningFromABattleSwitchesTheMusicBackOnlyWhenSoundIsOn) {
    for (int sound : {1, 0}) {
        App::set_is_sound(sound);
        game.app().as_main->stop();
        game.app().as_battle->play();
        menu->show(true);
        EXPECT_FALSE(game.app().as_battle->isPlaying());
        EXPECT_EQ(game.app().as_main->isPlaying(), sound == 1) << "is_sound " << sound;
    }
}

TEST_F(MainMenu, StartGameOpensTheFirstStage) {
    App::game_fight_index = 101;
    game.app().ui_cover->gameObject().setActive(false);
    menu->show(false);
    game.frame();
    game.click("btnStartGame");
    EXPECT_EQ(App::game_fight_index, 0);
    EXPECT_FALSE(game.isActive("ui_main"));
    EXPECT_TRUE(game.isActive("ui_game"));
}

}  // namespace
