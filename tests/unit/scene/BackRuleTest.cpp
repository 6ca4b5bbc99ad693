/*
 * Checks what one press of the back key does in each state of the game: it acts on the topmost
 * open thing and leaves what lies under it alone. The first test walks a table in which each case
 * has a step that sets up the state and a step that checks it after the press, with a new harness
 * for each case. The second test opens the menu's screens one after another in a single harness
 * and closes each with the key. Both go through pressBack(), which feeds Escape to the scene's
 * input.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/UI_Game.h"
#include "core/App.h"
#include "screens/UI_Gk.h"
#include "screens/UI_Main.h"
#include "screens/UI_Set.h"
#include "screens/UI_Sign.h"
#include "skills/UI_LevelUp.h"
#include "unit/support/BattleHarness.h"

namespace {

// The game as a player meets it: the menu with nothing over it, or a quiet battle under way.
void openMenu(BattleHarness& game) {
    game.openMenu();
}

void openBattle(BattleHarness& game) {
    // The consent value is stored before the battle starts, so it is already there when the game
    // reads it.
    game.prefs.setInt("has_agree", 1);
    game.startBattle(0, true);
    game.game().GameTime = 100000;
    game.app().ui_cover->gameObject().setActive(false);
    game.frame();
}

// Escape down for a frame, let go the next, as the platform reports a key (and a phone's back key).
void pressBack(GameHarness& game) {
    // The press is entered between beginFrame() and the scene's frame, so that this frame meets a
    // key that has just gone down. Releasing it before the next frame makes this a single press
    // and leaves the key free for another call.
    game.scene().input().beginFrame();
    game.scene().input().keyDown(engine::Key::Escape);
    game.scene().frame(engine::Time::kFixedDeltaTime);
    game.scene().input().keyUp(engine::Key::Escape);
    game.frame();
}

// 0 means that time is stopped, 1 that it runs at normal speed; the cases use it to tell a paused
// battle from a running one.
float timeScale(BattleHarness& game) {
    return game.scene().time().timeScale();
}

TEST(BackRule, TheTopMostOpenThingGoesBackAsItsOwnButtonWould) {
    using Step = std::function<void(BattleHarness&)>;
    // `what` describes the expected behaviour and appears in the failure trace. The steps take the
    // harness as an argument and capture nothing, so the table can be built before any game
    // exists.
    struct Case {
        const char* what;
        Step open;         // brings the game to the state
        Step expectAfter;  // checked after one back press
    };
    const Case cases[] = {
        {"a running battle opens the pause screen", openBattle,
         [](BattleHarness& g) {
             EXPECT_TRUE(g.isActive("ui_pause"));
             EXPECT_EQ(timeScale(g), 0.0f);
         }},
        {"the pause screen goes on with the battle",
         [](BattleHarness& g) {
             openBattle(g);
             g.app().ui_pause->show();
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("ui_pause"));
             EXPECT_TRUE(g.isActive("ui_game"));
             EXPECT_EQ(timeScale(g), 1.0f);
         }},
        {"a battle already won or lost is not paused",
         [](BattleHarness& g) {
             openBattle(g);
             // The result is set directly and no end screen is opened, so the check is about the
             // battle's state alone and not about a screen lying over it.
             g.game().game_is_win = UI_Game::WinType::Lose;
         },
         [](BattleHarness& g) { EXPECT_FALSE(g.isActive("ui_pause")); }},
        {"the level-up choice stays, with time stopped",
         [](BattleHarness& g) {
             openBattle(g);
             g.game().ui_levelup->show();
         },
         [](BattleHarness& g) {
             // The choice must survive the press, and the pause screen must not open behind it; a
             // time scale of 0 alone would not tell the two apart.
             EXPECT_TRUE(g.isActive("ui_levelup"));
             EXPECT_FALSE(g.isActive("ui_pause"));
             EXPECT_EQ(timeScale(g), 0.0f);
         }},
        {"the first battle's tutorial closes and the battle runs",
         [](BattleHarness& g) {
             openBattle(g);
             // Set to 0 first, so that the 1 expected afterwards can only come from closing the
             // tutorial.
             App::set_first_game(0);
             g.app().ui_teach->show();
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("ui_teach"));
             EXPECT_EQ(App::first_game(), 1);
             EXPECT_EQ(timeScale(g), 1.0f);
         }},
        {"the revive offer is refused: the end screen shows the loss",
         [](BattleHarness& g) {
             openBattle(g);
             g.app().ui_relive->show();
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("ui_relive"));
             EXPECT_TRUE(g.isActive("ui_end"));
             // Refusing ends the battle as a loss, so both the screen and the stored result are
             // checked.
             EXPECT_EQ(App::game_result, App::Result_type::Lose);
         }},
        {"the end screen stays and pays nothing",
         [](BattleHarness& g) {
             openBattle(g);
             // The battle holds 30 coins not yet paid out. The total must still be 200 after the
             // 60 frames below, which leave time for a delayed payment to show.
             App::game_get_money = 30;
             g.app().resultGame(App::Result_type::Lose);
         },
         [](BattleHarness& g) {
             g.frames(60);  // no fade started
             EXPECT_TRUE(g.isActive("ui_end"));
             EXPECT_FALSE(g.isActive("ui_pause"));
             EXPECT_EQ(App::total_money(), 200);
         }},
        {"the menu alone asks whether to leave the game", openMenu,
         [](BattleHarness& g) {
             EXPECT_TRUE(g.isActive("ui_main"));
             EXPECT_TRUE(g.isActive("ui_quit"));
             // The press only opens the question; the game must not be asked to quit before the
             // player answers.
             EXPECT_FALSE(g.application.isQuitRequested());
         }},
        {"the question to leave closes: the game stays",
         [](BattleHarness& g) {
             openMenu(g);
             g.app().ui_main->askQuit();
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("ui_quit"));
             EXPECT_TRUE(g.isActive("ui_main"));
             EXPECT_FALSE(g.application.isQuitRequested());
         }},
        {"the settings over the menu close",
         [](BattleHarness& g) {
             openMenu(g);
             g.app().ui_main->btnSettings();
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("ui_set"));
             // One press closes one layer: if it also reached the menu below, the question to
             // leave would open.
             EXPECT_FALSE(g.isActive("ui_quit"));
             EXPECT_TRUE(g.isActive("ui_main"));
         }},
        {"the settings over the pause screen close, the battle stays paused",
         [](BattleHarness& g) {
             openBattle(g);
             g.app().ui_pause->show();
             g.app().ui_pause->btnSettings();
         },
         [](BattleHarness& g) {
             // The settings lie over the pause screen, so only they close; a time scale of 1 here
             // would mean the same press had resumed the battle too.
             EXPECT_FALSE(g.isActive("ui_set"));
             EXPECT_TRUE(g.isActive("ui_pause"));
             EXPECT_EQ(timeScale(g), 0.0f);
         }},
        {"the menu's notice closes",
         [](BattleHarness& g) {
             openMenu(g);
             g.app().ui_main->ui_warn->setActive(true);
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("ui_warn"));
             EXPECT_TRUE(g.isActive("ui_main"));
         }},
        {"the small-stage panel closes, the stage select stays",
         [](BattleHarness& g) {
             openMenu(g);
             // The stage select has to be open first, because the small-stage panel is opened from
             // it and must leave it in place when it closes.
             g.app().ui_main->btnMain(UI_Main::Screen::kStageSelect);
             g.app().ui_main->ui_gk->btnGk(UI_Gk::kCampaign);
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("gk_layer"));
             EXPECT_TRUE(g.isActive("ui_gk"));
         }},
        {"a message box over a menu screen closes, the screen stays",
         [](BattleHarness& g) {
             openMenu(g);
             g.app().ui_main->btnMain(UI_Main::Screen::kGacha);
             g.app().ui_ts->show("铜钱不足");
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("ui_ts"));
             EXPECT_TRUE(g.isActive("ui_chou"));
         }},
        {"the video dialog closes without asking for a video",
         [](BattleHarness& g) {
             openMenu(g);
             g.app().ui_video->show(2, [] {});
             // Cleared after the dialog is open, so that the empty list checked below speaks only
             // of calls made by the back press.
             g.host.clearCalls();
         },
         [](BattleHarness& g) {
             EXPECT_FALSE(g.isActive("ui_video"));
             EXPECT_TRUE(g.host.calls().empty());
         }},
        {"the reward popup closes",
         [](BattleHarness& g) {
             openMenu(g);
             g.app().ui_get->init(UI_Get::Kind::kElixir);
         },
         [](BattleHarness& g) { EXPECT_FALSE(g.isActive("ui_get")); }},
        {"the cover stays",
         [](BattleHarness& g) {
             openMenu(g);
             // The menu is hidden first, so the cover stands alone and the press has no menu to
             // act on.
             g.app().ui_main->gameObject().setActive(false);
             g.app().ui_cover->show();
         },
         [](BattleHarness& g) { EXPECT_TRUE(g.isActive("ui_cover")); }},
        {"the consent panel stays and the game runs on", [](BattleHarness& g) { g.boot(); },
         [](BattleHarness& g) {
             EXPECT_TRUE(g.isActive("ui_logo"));
             EXPECT_FALSE(g.application.isQuitRequested());
         }},
        {"a fade under way keeps the screens under it",
         [](BattleHarness& g) {
             openMenu(g);
             g.app().ui_main->btnMain(UI_Main::Screen::kCultivation);
             // The fade is started with a callback that does nothing, so if the cultivation screen
             // closed, it could only be through the key.
             g.app().ChangeEffect([] {});
         },
         [](BattleHarness& g) { EXPECT_TRUE(g.isActive("ui_bi_guan")); }},
    };
    // A new harness for each case keeps the screens opened in one from being on top in the next.
    // SCOPED_TRACE adds the case's description to any failure inside the steps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BattleHarness game;
        c.open(game);
        pressBack(game);
        c.expectAfter(game);
    }
}

TEST(BackRule, EachMenuScreenClosesByItsBackButtonsHandler) {
    struct Case {
        // The number handed to btnMain(), paired with the object name by which the harness finds
        // the screen.
        int index;
        const char* screen;
    };
    const Case cases[] = {
        {UI_Main::Screen::kLoadout, "ui_equip"},  {UI_Main::Screen::kCultivation, "ui_bi_guan"},
        {UI_Main::Screen::kGacha, "ui_chou"},     {UI_Main::Screen::kElixirs, "ui_danyao"},
        {UI_Main::Screen::kStageSelect, "ui_gk"}, {UI_Main::Screen::kSignIn, "ui_sign"}};
    // All six screens share one game, so each press must bring back a menu from which the next
    // screen can be opened.
    BattleHarness game;
    openMenu(game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        game.app().ui_main->btnMain(c.index);
        game.frame();
        // Without this check a screen that never opened would pass as closed after the press.
        ASSERT_TRUE(game.isActive(c.screen));
        pressBack(game);
        EXPECT_FALSE(game.isActive(c.screen));
        EXPECT_TRUE(game.isActive("ui_main"));
    }
}

}  // namespace
