/*
 * Checks the main menu mostly by calling its methods directly instead of clicking. The usual
 * pattern is to change App's saved values, call menu->show() and read which markers, screens and
 * music players are on, because show() works these out afresh. The flag passed to it tells a
 * return from battle (true) from an arrival from the cover (false). The daily sign-in also depends
 * on the harness clock, so its tests call show() once before setting flags by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/UI_Cover.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "screens/UI_BiGuan.h"
#include "screens/UI_Get.h"
#include "screens/UI_Main.h"
#include "unit/support/GameHarness.h"

namespace {

class MainMenu : public ::testing::Test {
protected:
    void SetUp() override {
        game.prefs.setInt("has_agree", 1);
        game.boot();
        // Taken after boot(), which creates the menu; the app keeps ownership and the fixture only
        // borrows the pointer.
        menu = game.app().ui_main;
    }
    // is_no_ads is static and outlives the fixture, so a test that sets it would otherwise change
    // the sign-in checks of later tests.
    void TearDown() override { App::is_no_ads = false; }
    bool marker() const { return menu->img_sign_new->activeSelf(); }
    bool signOpen() const { return game.isActive("ui_sign"); }

    GameHarness game;
    UI_Main* menu = nullptr;
};

TEST_F(MainMenu, ShowsTheCoinBalance) {
    App::AddMoney(35);
    menu->show(false);
    // A fresh save already holds 200 coins, so adding 35 gives 235.
    EXPECT_EQ(menu->txt_money->text, "235");
}

TEST_F(MainMenu, ReturningFromABattleSwitchesTheMusicBackOnlyWhenSoundIsOn) {
    for (int sound : {1, 0}) {
        App::set_is_sound(sound);
        // Puts the players in the state a battle leaves: menu music silent, battle music running.
        // The battle music must stop in both passes, while the menu music starts only with sound
        // on.
        game.app().as_main->stop();
        game.app().as_battle->play();
        menu->show(true);
        EXPECT_FALSE(game.app().as_battle->isPlaying());
        EXPECT_EQ(game.app().as_main->isPlaying(), sound == 1) << "is_sound " << sound;
    }
}

TEST_F(MainMenu, ComingFromTheCoverLeavesTheMusicAlone) {
    game.app().as_main->stop();
    menu->show(false);
    EXPECT_FALSE(game.app().as_main->isPlaying());
}

TEST_F(MainMenu, TheSoundButtonSwitchesAndShowsOneFace) {
    struct Case {
        int start, index, sound;
    };
    // Index 0 switches sound off and 1 switches it on; 7 stands for any other index and must leave
    // either starting value as it was.
    for (const Case c : {Case{1, 0, 0}, Case{0, 1, 1}, Case{1, 7, 1}, Case{0, 7, 0}}) {
        App::set_is_sound(c.start);
        menu->show(false);
        menu->btnSet(c.index);
        EXPECT_EQ(App::is_sound(), c.sound) << c.start << " then " << c.index;
        EXPECT_EQ(menu->btn_set_on->activeSelf(), c.sound == 1);
        EXPECT_EQ(menu->btn_set_off->activeSelf(), c.sound == 0);
        // With index 7 the button changes nothing, so as_main may still be in the state the
        // previous case left and is not checked.
        if (c.index != 7) {
            EXPECT_EQ(game.app().as_main->isPlaying(), c.sound == 1);
        }
    }
}

TEST_F(MainMenu, EveryShowClosesTheMenusScreensAndTheNotice) {
    menu->show(false);
    // Opens the screens on top of one another, so the single show() below has to close them all.
    for (int index : {1, 2, 3, 10, 11})
        menu->btnMain(index);
    menu->ui_warn->setActive(true);
    menu->show(false);
    for (const char* name : {"ui_gk", "ui_warn", "ui_chou", "ui_bi_guan", "ui_danyao"}) {
        EXPECT_FALSE(game.isActive(name)) << name;
    }
    EXPECT_TRUE(signOpen());  // it closed too, then opened again: today's reward still waits
}

TEST_F(MainMenu, TheNoticeCloses) {
    menu->show(false);
    menu->ui_warn->setActive(true);
    menu->btnWarn();
    EXPECT_FALSE(menu->ui_warn->activeSelf());
}

TEST_F(MainMenu, AFreshSaveOpensTheSignInWithItsMarker) {
    game.app().ui_cover->btnStart();
    // Enough frames for the change from cover to menu to finish before the checks.
    game.frames(80);
    EXPECT_TRUE(game.isActive("ui_main"));
    EXPECT_TRUE(signOpen());
    EXPECT_TRUE(marker());
}

// Which rewards still wait today decides the marker and whether the sign-in opens by itself.
TEST_F(MainMenu, TheMarkerAndTheAutomaticSignInFollowWhatIsLeftToTake) {
    struct Case {
        int has_normal, normal_count, has_video, video_count;
        bool marker, opens;
    };
    // A kind is left while its flag is 0 and its count is below 5. Either kind lights the marker,
    // but only the normal reward opens the sign-in by itself: 0/5 0/4 still has a video, so it is
    // marked yet stays closed, while 0/5 1/0 has nothing left.
    const Case cases[] = {
        {0, 0, 0, 0, true, true},   {1, 1, 0, 1, true, false},  {0, 4, 1, 1, true, true},
        {1, 2, 1, 2, false, false}, {0, 5, 1, 0, false, false}, {1, 3, 0, 5, false, false},
        {0, 5, 0, 4, true, false},
    };
    menu->show(false);  // today's stamp is stored: the flags below stay as set
    for (const Case& c : cases) {
        App::set_has_sign_normal(c.has_normal);
        App::set_sign_normal_count(c.normal_count);
        App::set_has_sign_video(c.has_video);
        App::set_sign_video_count(c.video_count);
        menu->show(false);
        const std::string row = std::to_string(c.has_normal) + "/" + std::to_string(c.normal_count) + " " +
                                std::to_string(c.has_video) + "/" + std::to_string(c.video_count);
        EXPECT_EQ(marker(), c.marker) << row;
        EXPECT_EQ(signOpen(), c.opens) << row;
    }
}

TEST_F(MainMenu, WithoutAdsTheMarkerStaysHiddenAndTheSignInWaitsToBeAsked) {
    // On this fresh save the normal reward still waits, which would otherwise light the marker and
    // open the sign-in.
    App::is_no_ads = true;
    menu->show(false);
    EXPECT_FALSE(marker());
    EXPECT_FALSE(signOpen());
}

TEST_F(MainMenu, TheNextDayBringsBothRewardsBackUntilFiveOfAKindAreTaken) {
    // Stores today's stamp first; without it the next show() would treat the day as new and clear
    // the flags set below.
    menu->show(false);
    App::set_has_sign_normal(1);
    App::set_has_sign_video(1);
    App::set_sign_video_count(App::SIGN_MAX);
    menu->show(false);
    EXPECT_FALSE(marker());
    EXPECT_FALSE(signOpen());

    // A full day later both flags go back to 0 but the counts stay. The video count is already at
    // its limit, so the marker and the opening here come from the normal reward alone.
    game.clock.advance(24 * 60 * 60);
    menu->show(false);
    EXPECT_EQ(App::has_sign_normal(), 0);
    EXPECT_EQ(App::has_sign_video(), 0);
    EXPECT_TRUE(marker());
    EXPECT_TRUE(signOpen());

    // Both flags are still 0, so only the counts can keep the marker off now.
    App::set_sign_normal_count(App::SIGN_MAX);
    menu->show(false);
    EXPECT_FALSE(marker()) << "both kinds are used up";
    EXPECT_FALSE(signOpen());
}

// Cultivation is marked while presses can raise the art: the shipped level table asks stage 0 won
// before level 2 (第3重), stage 1 before level 4 and stage 2 before level 6.
TEST_F(MainMenu, CultivationIsMarkedWhileALevelCanBeRisen) {
    struct Case {
        int level;
        int starredStage;  // -1 for none
        bool marked;
    };
    // Level 2 is unmarked until stage 0 is won, and level 4 needs stage 1, so a win on stage 0
    // does not help it. Level 7 asks for no stage, and level 8 stays unmarked even with stage 2
    // won.
    const Case cases[] = {{0, -1, true}, {2, -1, false}, {2, 0, true}, {4, 0, false},
                          {4, 1, true},  {7, -1, true},  {8, 2, false}};
    for (const Case& c : cases) {
        // Stars are written for all three stages in each pass, which clears the win left by the
        // previous case.
        for (int stage = 0; stage < 3; ++stage)
            App::setSmallGkStar(stage, stage == c.starredStage ? 1 : 0);
        App::set_role_level(c.level);
        menu->show(false);
        EXPECT_EQ(menu->img_bi_guan_new->activeSelf(), c.marked)
            << "level " << c.level << ", stage won " << c.starredStage;
    }
}

TEST_F(MainMenu, ClosingCultivationRefreshesItsMarker) {
    // Level 1 asks for no stage, so the marker is on before the screen opens.
    App::set_role_level(1);
    menu->show(false);
    ASSERT_TRUE(menu->img_bi_guan_new->activeSelf());
    menu->btnMain(UI_Main::Screen::kCultivation);
    App::set_role_level(2);  // risen to a level that asks stage 0 won first
    // Closing the screen has to refresh the marker by itself, as show() is not called again.
    menu->ui_bi_guan->btnClose();
    EXPECT_FALSE(menu->img_bi_guan_new->activeSelf());
}

TEST_F(MainMenu, ADrawnItemMarksTheLoadoutOnceTheRewardIsClosed) {
    menu->show(false);
    EXPECT_FALSE(menu->img_equip_new->activeSelf()) << "a fresh save owns nothing";
    // Drawing a reward and confirming it is enough to light the marker, without another show();
    // showing the menu again must not count as having looked at the item.
    game.app().ui_get->init(UI_Get::Kind::kOrdinary);
    game.app().ui_get->btnOK();
    EXPECT_TRUE(menu->img_equip_new->activeSelf());
    menu->show(false);
    EXPECT_TRUE(menu->img_equip_new->activeSelf()) << "still unseen";
}

TEST_F(MainMenu, BackAsksBeforeLeavingTheGame) {
    menu->show(false);
    EXPECT_FALSE(menu->ui_quit->activeSelf());
    menu->askQuit();
    EXPECT_TRUE(menu->ui_quit->activeSelf());
    // btnQuit(0) only closes the question, while btnQuit(1) asks the application to quit with code
    // 0.
    menu->btnQuit(0);
    EXPECT_FALSE(menu->ui_quit->activeSelf());
    EXPECT_FALSE(game.application.isQuitRequested());
    // The question is left open on purpose, to see that show() closes it.
    menu->askQuit();
    menu->show(false);
    EXPECT_FALSE(menu->ui_quit->activeSelf()) << "the menu opens clean";
    menu->askQuit();
    menu->btnQuit(1);
    EXPECT_TRUE(game.application.isQuitRequested());
    EXPECT_EQ(game.application.exitCode(), 0);
}

TEST_F(MainMenu, TheStageSelectOffersTheFirstStage) {
    // Starts from an endless battle's index, so the 0 at the end shows that opening the panel
    // chose stage 0 and the fight button kept it.
    App::game_fight_index = 101;
    game.app().ui_cover->gameObject().setActive(false);
    menu->show(false);
    // The sign-in opened with the menu on this fresh save and has to go before the clicks.
    menu->ui_sign->btnClose();
    game.frame();
    game.click("btnMain(10)");
    game.click("btnGk(0)");
    game.click("btnFight");
    EXPECT_EQ(App::game_fight_index, 0);
    EXPECT_FALSE(game.isActive("ui_main"));
    EXPECT_FALSE(game.isActive("btnFight")) << "the stage select went with the menu";
    EXPECT_TRUE(game.isActive("ui_game"));
}

}  // namespace
