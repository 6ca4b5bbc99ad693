/*
 * Tests the two controls of the cover screen: the sound switch, made of two button faces of which
 * one is visible, and the start button, which swaps the cover for the menu behind a fade. Consent
 * is stored before boot, because the consent panel would otherwise lie over the cover and take the
 * clicks. Music is checked on the one source held by App.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/App.h"
#include "core/UI_Cover.h"
#include "engine/audio/AudioSource.h"
#include "unit/support/GameHarness.h"

namespace {

struct SoundCase {
    int stored;          // "is_sound" before the launch
    const char* shown;   // the face visible at launch
    const char* hidden;  // the other face
};

class CoverSound : public ::testing::TestWithParam<SoundCase> {};

// Clicks the visible face, which must store 1 - stored, start or stop the music and bring up the
// other face. With 1 stored, btnSet(0) is shown, and pressing it stores 0.
TEST_P(CoverSound, FaceShowsTheSettingAndPressingItFlipsSettingAndMusic) {
    const SoundCase c = GetParam();
    GameHarness game;
    game.prefs.setInt("has_agree", 1);
    game.prefs.setInt("is_sound", c.stored);
    game.boot();
    engine::AudioSource& music = *game.app().as_main;
    EXPECT_TRUE(game.isActive(c.shown));
    EXPECT_FALSE(game.isActive(c.hidden));
    EXPECT_EQ(music.isPlaying(), c.stored == 1);

    game.click(c.shown);
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(game.prefs.getInt("is_sound", -1), 1 - c.stored);
    EXPECT_FALSE(game.prefs.hasUnsavedChanges());
    EXPECT_EQ(music.isPlaying(), c.stored == 0);
    EXPECT_TRUE(game.isActive(c.hidden));
    EXPECT_FALSE(game.isActive(c.shown));
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, CoverSound,
                         ::testing::Values(SoundCase{1, "btnSet(0)", "btnSet(1)"},
                                           SoundCase{0, "btnSet(1)", "btnSet(0)"}),
                         [](const auto& c) { return c.param.stored == 1 ? "SoundOn" : "SoundOff"; });

TEST(CoverButtons, AnUnknownSoundIndexChangesNothing) {
    GameHarness game;
    game.prefs.setInt("has_agree", 1);
    game.boot();
    // Called directly, since no button carries the index 7. Nothing was stored for the sound, so
    // the 1 read next is the default.
    game.app().ui_cover->btnSet(7);
    EXPECT_EQ(App::is_sound(), 1);
    EXPECT_TRUE(game.app().as_main->isPlaying());
    EXPECT_TRUE(game.isActive("btnSet(0)"));
}

TEST(CoverButtons, StartFadesOverToTheMenuWithoutRestartingTheMusic) {
    GameHarness game;
    game.prefs.setInt("has_agree", 1);
    game.boot();
    // Boot has started the music already; clearing here leaves only what the change of screen
    // would add.
    game.audio.clearLines();

    game.click("btnStart");
    game.frames(20);
    EXPECT_TRUE(game.isActive("ui_cover"));  // still under the fade
    EXPECT_FALSE(game.isActive("ui_main"));
    game.frames(60);
    EXPECT_FALSE(game.isActive("ui_cover"));
    EXPECT_TRUE(game.isActive("ui_main"));
    EXPECT_FALSE(game.isActive("ui_change"));
    EXPECT_TRUE(game.app().as_main->isPlaying());
    EXPECT_TRUE(game.audio.lines().empty());  // not stopped and not played again
}

TEST(CoverButtons, StartPressedTwiceDuringTheFadeOpensTheMenuOnlyFromTheSecond) {
    GameHarness game;
    game.prefs.setInt("has_agree", 1);
    game.boot();
    UI_Cover& cover = *game.app().ui_cover;
    // Calls the method instead of clicking, because the fade overlay would swallow a second click.
    // The screens swap about 25 frames after a press. After 10 + 20 = 30 frames the first press
    // would have swapped them, but the second, 20 frames old, has not: it restarted the fade and
    // replaced the first callback.
    cover.btnStart();
    game.frames(10);
    cover.btnStart();
    game.frames(20);  // past the moment the first press would have swapped the screens
    EXPECT_TRUE(game.isActive("ui_cover"));
    EXPECT_FALSE(game.isActive("ui_main"));
    game.frames(60);
    EXPECT_FALSE(game.isActive("ui_cover"));
    EXPECT_TRUE(game.isActive("ui_main"));
    EXPECT_FALSE(game.isActive("ui_change"));
}

}  // namespace
