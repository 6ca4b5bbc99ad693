/*
 * Checks the volume settings panel against a whole booted game. The fixture opens the menu, then
 * the tests press the panel's buttons and look at what comes out: the saved preference, the text
 * and bar of the row, and the log or gain of the audio sources. A volume is stored as a whole
 * number of tenths from 0 to 10 and is multiplied with a source's own volume. The last test
 * reaches the panel from a paused battle instead of the menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/UI_Pause.h"
#include "core/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/UI_Main.h"
#include "screens/UI_Set.h"
#include "unit/battle/QuietBattle.h"

namespace {

using Lines = std::vector<std::string>;
constexpr float kMusicVolume = 0.7f;  // the music sources' own volume, under the setting

class Settings : public ::testing::Test {
protected:
    void SetUp() override { game.openMenu(); }
    UI_Set& panel() { return *game.app().ui_set; }
    std::string shown(int row) { return panel().txt_volume[static_cast<size_t>(row)]->text; }
    float bar(int row) { return panel().img_volume[static_cast<size_t>(row)]->fillAmount; }

    BattleHarness game;
};

// Index 0 steps down and index 1 steps up, held within 0 and 10; another index, such as 7, leaves
// the value alone. Music at 4 with index 1 becomes 5, shown as "50%" with the bar at 0.5.
TEST_F(Settings, EachStepIsSavedShownAndStopsAtSilentAndFull) {
    struct Case {
        int row, start, index, after;
    };
    const Case cases[] = {{UI_Set::Row::kMusic, 10, 0, 9},  {UI_Set::Row::kMusic, 10, 1, 10},
                          {UI_Set::Row::kMusic, 0, 0, 0},   {UI_Set::Row::kMusic, 4, 1, 5},
                          {UI_Set::Row::kEffects, 3, 0, 2}, {UI_Set::Row::kEffects, 0, 1, 1},
                          {UI_Set::Row::kEffects, 6, 7, 6}};
    game.click("btnSettings");
    ASSERT_TRUE(game.isActive("ui_set"));
    for (const Case& c : cases) {
        const bool music = c.row == UI_Set::Row::kMusic;
        const char* key = music ? "music_volume" : "effects_volume";
        game.prefs.setInt(key, c.start);
        if (music)
            panel().btnMusic(c.index);
        else
            panel().btnEffects(c.index);
        EXPECT_EQ(game.prefs.getInt(key, -1), c.after) << key << " " << c.start << " then " << c.index;
        EXPECT_FALSE(game.prefs.hasUnsavedChanges());
        EXPECT_EQ(shown(c.row), std::to_string(c.after * 10) + "%");
        EXPECT_FLOAT_EQ(bar(c.row), static_cast<float>(c.after) / 10.0f);
    }
}

// The menu music must be playing before the log is cleared, so that its volume change is logged
// but its start is not. One step down gives 0.7 * 0.9 = 0.63, and five steps take the effects from
// 10 to 5, heard as 0.5.
TEST_F(Settings, TheMusicPlayingAndTheNextEffectsAreHeardAtTheNewVolume) {
    App& app = game.app();
    app.as_main->play();
    game.audio.clearLines();
    game.click("btnSettings");
    game.click("btnMusic(0)");
    for (int i = 0; i < 5; ++i)
        game.click("btnEffects(0)");
    app.as_get_money->play();
    const Lines& lines = game.audio.lines();
    // Exactly two lines also means that the five effect clicks logged nothing themselves.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("volume menu 0.63", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1], "play coin volume 0.5");
    // The sound button still switches it all off and on.
    game.click("btnClose");
    app.setSoundOn(false);
    EXPECT_FALSE(app.as_main->isPlaying());
}

TEST_F(Settings, TheSavedVolumesAreHeardFromTheStart) {
    game.prefs.setInt("music_volume", 3);
    game.prefs.setInt("effects_volume", 0);
    game.audio.clearLines();
    // Booting again makes the game read the preferences set above, so the sources have to be
    // fetched afresh from the app afterwards.
    game.boot();
    EXPECT_FLOAT_EQ(game.app().as_main->gain(), 0.3f);
    EXPECT_FLOAT_EQ(game.app().as_battle->gain(), 0.3f);
    EXPECT_FLOAT_EQ(game.app().as_dead->gain(), 0.0f);
    EXPECT_FLOAT_EQ(game.app().as_main->volume, kMusicVolume) << "the source's own volume stays";
}

TEST_F(Settings, FromThePauseScreenTheBattleStaysStoppedAndClosingReturnsToThePause) {
    openQuietBattle(game);
    game.click("btnPause");
    game.click("btnSettings");
    EXPECT_TRUE(game.isActive("ui_set"));
    // Thirty frames with the panel open would show a time scale that creeps back to running.
    game.frames(30);
    EXPECT_EQ(game.scene().time().timeScale(), 0.0f);
    panel().btnClose();
    EXPECT_FALSE(game.isActive("ui_set"));
    EXPECT_TRUE(game.isActive("ui_pause"));
    EXPECT_EQ(game.scene().time().timeScale(), 0.0f);
}

}  // namespace
