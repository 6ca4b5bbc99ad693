/*
 * Checks how an AudioSource starts, stops, scales and restarts its sound, judged by isPlaying and
 * by the text lines a RecordingAudioBackend writes for each call it gets. Stage joins such a
 * backend to a Scene and makes sources with ready clips. Tests clear the lines after setup, act on
 * the source, and compare the whole list, so an extra call to the backend fails as surely as a
 * lost one. Sound time moves with the backend's advance(), apart from the scene's frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

Services withAudio(AudioBackend* audio) {
    Services s;
    s.audio = audio;
    return s;
}

// The scene holds a pointer to audio, so audio must be declared first: it is then built before the
// scene and destroyed after it, while sources may still have voices to stop.
struct Stage {
    RecordingAudioBackend audio;
    Scene scene{withAudio(&audio)};
    AudioClipPtr hit = audio.makeClip("hit", std::vector<int16_t>(4410), 44100, 1);  // 0.1 s
    AudioClipPtr menu = audio.makeClip("menu", std::vector<int16_t>(88200), 44100, 2);

    // Each call makes a new object, so two sources never share one; with a parent given, switching
    // that parent off reaches the source.
    AudioSource* source(AudioClipPtr clip, bool loop, GameObject* parent = nullptr) {
        auto* s = scene.createObject("speaker", parent)->addComponent<AudioSource>();
        s->clip = std::move(clip);
        s->loop = loop;
        return s;
    }
};

}  // namespace

TEST(AudioSource, OneShotPlaysForItsDurationOnTheBackendClock) {
    Stage st;
    AudioSource* s = st.source(st.hit, false);
    s->volume = 0.5f;
    st.audio.clearLines();
    s->play();
    EXPECT_TRUE(s->isPlaying());
    st.audio.advance(0.06f);
    EXPECT_TRUE(s->isPlaying());
    // 0.06 + 0.05 = 0.11 s is just past the clip's 0.1 s; no scene frame runs, so the end comes
    // from the backend's clock alone.
    st.audio.advance(0.05f);
    EXPECT_FALSE(s->isPlaying());
    s->stop();
    EXPECT_EQ(st.audio.lines(), Lines{"play hit volume 0.5"}) << "stopping an ended voice writes nothing";
}

TEST(AudioSource, LoopPlaysUntilStoppedAndPlayRestarts) {
    Stage st;
    AudioSource* s = st.source(st.menu, true);
    st.audio.clearLines();
    s->play();
    // The clip is 2 s long at most, so a source still playing after 100 s must be looping.
    st.audio.advance(100.0f);
    EXPECT_TRUE(s->isPlaying());
    // A second play ends the running voice before starting a new one, which gives the "stop menu"
    // between the two plays and a single voice in the count.
    s->play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(st.audio.playingCount(), 1u);
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(st.audio.lines(), (Lines{"play menu loop", "stop menu", "play menu loop", "stop menu"}));
}

TEST(AudioSource, TheGainScalesTheVolumeAndReachesAVoiceAlreadyPlaying) {
    Stage st;
    AudioSource* s = st.source(st.menu, true);
    s->volume = 0.5f;
    st.audio.clearLines();
    s->setGain(0.5f);  // nothing playing: nothing to tell the backend
    s->play();
    s->setGain(2.0f);  // beyond full: full
    s->setGain(-1.0f);
    s->setGain(0.0f);  // as it is: nothing to tell
    s->stop();
    s->setGain(0.5f);
    // The backend is told volume times gain: 0.5 * 0.5 = 0.25 at play, then 0.5 * 1 = 0.5 as 2 is
    // cut to 1, then 0 as -1 is raised to 0. The repeated 0 writes nothing.
    EXPECT_EQ(st.audio.lines(), (Lines{"play menu loop volume 0.25", "volume menu 0.5", "volume menu 0",
                                       "stop menu"}));
    // A gain set while silent is still kept, ready for the next play.
    EXPECT_EQ(s->gain(), 0.5f);
}

TEST(AudioSource, SwitchingOffOrDestroyingTheObjectStopsIt) {
    Stage st;
    GameObject* screen = st.scene.createObject("screen");
    AudioSource* music = st.source(st.menu, true, screen);
    // This one is not under screen, so it goes on playing until its own object is destroyed.
    AudioSource* other = st.source(st.menu, true);
    st.scene.frame(0.02f);
    music->play();
    other->play();
    screen->setActive(false);
    EXPECT_FALSE(music->isPlaying());
    music->play();
    EXPECT_FALSE(music->isPlaying()) << "an inactive source stays silent";
    other->gameObject().destroy();
    // The count is read after a frame has run, once the destruction has been carried out.
    st.scene.frame(0.02f);
    EXPECT_EQ(st.audio.playingCount(), 0u);
}

TEST(AudioSource, TemplateCopyKeepsSettingsButNotTheVoice) {
    Stage st;
    GameObject* tmpl = st.scene.createTemplate("speaker");
    auto* original = tmpl->addComponent<AudioSource>();
    original->clip = st.menu;
    original->loop = true;
    original->volume = 0.25f;
    AudioSource* live = st.source(st.menu, true);
    live->play();
    // Here a live, playing object is copied, not a template, as that is where a voice could be
    // shared by mistake.
    GameObject* copied = st.scene.instantiate(live->gameObject(), nullptr);
    auto* copy = copied->getComponent<AudioSource>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isPlaying());
    // Had the copy taken over the voice, this stop would silence live.
    copy->stop();
    EXPECT_TRUE(live->isPlaying()) << "the copy's stop must not reach the original's voice";

    auto* fromTemplate = st.scene.instantiate(*tmpl, nullptr)->getComponent<AudioSource>();
    ASSERT_NE(fromTemplate, nullptr);
    EXPECT_EQ(fromTemplate->clip, st.menu);
    EXPECT_TRUE(fromTemplate->loop);
    EXPECT_EQ(fromTemplate->volume, 0.25f);
}

TEST(AudioSource, SilentWithoutBackendOrClip) {
    Scene scene;
    auto* s = scene.createObject("speaker")->addComponent<AudioSource>();
    // There is no backend to make the clip, so it is built directly; the missing backend is then
    // the one reason for silence.
    s->clip = std::make_shared<AudioClip>("x", std::vector<int16_t>(100), 44100, 1);
    s->play();
    EXPECT_FALSE(s->isPlaying());
    s->stop();

    Stage st;
    // The reverse case: a backend is there but the clip is null, and play must not reach the
    // backend.
    AudioSource* empty = st.source(nullptr, true);
    st.audio.clearLines();
    empty->play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_TRUE(st.audio.lines().empty());
}

TEST(RecordingAudioBackend, NamesLoadedClipsAfterTheFile) {
    RecordingAudioBackend audio;
    AudioClipPtr clip = audio.loadClip("data/audio/battle.ogg");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "battle");
    audio.play(*clip, true, 1.0f);
    audio.setMasterVolume(0.8f);
    // The clip is named by its file name without folder or extension, and a full volume of 1 is
    // left out of the play line.
    EXPECT_EQ(audio.lines(), (Lines{"load data/audio/battle.ogg", "play battle loop", "master 0.8"}));
}

// Music asked for before its clip is made (the device opens after the first frame) starts when the clip
// comes, at the gain set meanwhile; a stop, a switch-off or a play never asked leaves it silent.
TEST(AudioSource, APlayAskedWhileTheClipIsComingStartsWhenItComes) {
    struct Case {
        const char* name;
        bool play;
        bool stopAfter;
        bool switchOff;
        // The lines expected once the clip is set; an empty list also means the source must not be
        // playing then.
        Lines heard;
    };
    const Case cases[] = {
        {"asked", true, false, false, {"play menu loop volume 0.5"}},
        {"asked, then stopped", true, true, false, {}},
        {"asked, then switched off", true, false, true, {}},
        {"never asked", false, false, false, {}},
    };
    for (const Case& c : cases) {
        Stage st;
        GameObject* holder = st.scene.createObject("holder");
        AudioSource* music = st.source(nullptr, true, holder);
        // Without this call a play with no clip is simply dropped, as SilentWithoutBackendOrClip
        // shows; with it the request is remembered.
        music->awaitClip();
        st.scene.frame(0.02f);
        st.audio.clearLines();
        // The gain is set before there is a voice, and must show in the first play line: volume 1
        // * 0.5 = 0.5.
        music->setGain(0.5f);
        if (c.play) music->play();
        EXPECT_EQ(music->isPlaying(), c.play) << c.name << ": the game sees the music on as it asked";
        if (c.stopAfter) music->stop();
        if (c.switchOff) holder->setActive(false);
        // The clip has to come through setClip, which ends the wait and starts a play still asked
        // for.
        music->setClip(st.menu);
        EXPECT_FALSE(music->awaitsClip());
        EXPECT_EQ(st.audio.lines(), c.heard) << c.name;
        EXPECT_EQ(music->isPlaying(), !c.heard.empty()) << c.name;
    }
}
