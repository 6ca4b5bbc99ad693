/*
 * Checks what a battle and the menu do when the application goes to the background and comes back.
 * A test posts a life event, runs a frame, and reads the pause panel, the time scale and the two
 * music sources, as_battle and as_main. Leaving silences the music, and a running battle also
 * opens the pause panel and writes its unsaved progress. Returning brings back the sound but
 * leaves time stopped until the player continues.
 */
#include <gtest/gtest.h>

#include "battle/UI_Game.h"
#include "battle/UI_Pause.h"
#include "core/App.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "skills/UI_LevelUp.h"
#include "unit/battle/QuietBattle.h"
#include "unit/support/BattleHarness.h"

namespace {

using Life = engine::Application::LifeEvent;

// The frame belongs to the step: the checks that follow expect the app to have acted on the event
// by its end.
void lifeEvent(GameHarness& game, Life event) {
    game.application.post(event);
    game.frame();
}

bool pauseOpen(GameHarness& game) {
    return game.app().ui_pause->gameObject().activeSelf();
}

}  // namespace

TEST(AppLifecycle, AwayARunningBattleWaitsOnThePauseScreenSilentAndSavedAndStaysPausedOnReturn) {
    BattleHarness battle;
    openQuietBattle(battle);
    App& app = battle.app();
    ASSERT_TRUE(app.as_battle->isPlaying());
    // A save that failed a moment ago waits for its retry: going away must not leave it waiting.
    battle.prefs.refuseSaves(true);
    // The refused save leaves the 5 coins as an unsaved change, and allowing saves again does not
    // write them by itself.
    App::AddMoney(5);
    battle.prefs.refuseSaves(false);
    ASSERT_TRUE(battle.prefs.hasUnsavedChanges());

    lifeEvent(battle, Life::EnteredBackground);
    EXPECT_TRUE(pauseOpen(battle));
    EXPECT_EQ(battle.scene().time().timeScale(), 0.0f);
    EXPECT_FALSE(app.as_battle->isPlaying());
    EXPECT_FALSE(battle.prefs.hasUnsavedChanges());
    EXPECT_EQ(battle.prefs.settleCount(), 1) << "the store left at rest: the app may be ended unclosed";

    lifeEvent(battle, Life::EnteredForeground);
    EXPECT_TRUE(app.as_battle->isPlaying());
    EXPECT_FALSE(app.as_main->isPlaying());
    EXPECT_TRUE(pauseOpen(battle));
    EXPECT_EQ(battle.scene().time().timeScale(), 0.0f);

    app.ui_pause->btnContinue();
    EXPECT_EQ(battle.scene().time().timeScale(), 1.0f);
}

// The pause screen's own close would set time going under a panel that had stopped it.
TEST(AppLifecycle, APanelThatStoppedTheBattleStaysAloneWhileAway) {
    BattleHarness battle;
    openQuietBattle(battle);
    battle.game().ui_levelup->show();
    ASSERT_EQ(battle.scene().time().timeScale(), 0.0f);
    lifeEvent(battle, Life::EnteredBackground);
    lifeEvent(battle, Life::EnteredForeground);
    EXPECT_FALSE(pauseOpen(battle));
    EXPECT_EQ(battle.scene().time().timeScale(), 0.0f);
}

// With sound on, as_main plays, stops and plays again; with sound off it stays silent throughout.
// No battle is open, so neither the pause panel nor the battle music may appear.
TEST(AppLifecycle, TheMenuMusicStopsAwayAndComesBackOnlyWhenSoundIsOn) {
    for (int sound : {1, 0}) {
        GameHarness game;
        game.boot();
        App& app = game.app();
        app.setSoundOn(sound == 1);
        ASSERT_EQ(app.as_main->isPlaying(), sound == 1);
        lifeEvent(game, Life::EnteredBackground);
        EXPECT_FALSE(app.as_main->isPlaying()) << sound;
        EXPECT_FALSE(pauseOpen(game)) << sound;
        lifeEvent(game, Life::EnteredForeground);
        EXPECT_EQ(app.as_main->isPlaying(), sound == 1) << sound;
        EXPECT_FALSE(app.as_battle->isPlaying()) << sound;
    }
}
