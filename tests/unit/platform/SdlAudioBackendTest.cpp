/*
 * Runs the SDL_mixer backend without sound hardware, by naming SDL's audio driver in the
 * environment before the backend opens. One test follows clips and voices from before the device
 * opens until they are stopped; the other checks that each call still works when no device can be
 * opened.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Synth.h"
#include "platform/SdlAudioBackend.h"

#include <SDL_mixer.h>

using namespace engine;
using platform::SdlAudioBackend;

namespace {

// Picks SDL's audio driver for one test; "dummy" mixes into nothing, so no device is needed.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    // An empty saved_ stands for a variable that was not set, so it is removed again.
    ~AudioDriver() {
        if (saved_.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
    // A copy would restore the variable a second time, perhaps in the middle of another test.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::string saved_;
};

std::vector<int16_t> beep() {
    Synth synth(22050);
    Tone tone;
    tone.duration = 0.5f;
    return Synth::toPcm(synth.render(tone));
}

}  // namespace

// The device opens when asked (after a window's first frame), not with the backend: until then
// clips keep their samples and nothing plays.
TEST(SdlAudioBackend, PlaysMadeClipsOnceOpenAndStaleVoicesStayStopped) {
    AudioDriver driver("dummy");
    SdlAudioBackend audio;
    EXPECT_FALSE(audio.isOpen());
    AudioClipPtr early = audio.makeClip("early", beep(), 22050, 1);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->native(), nullptr);
    EXPECT_FALSE(early->pcm().empty());
    EXPECT_EQ(audio.play(*early, true, 1.0f), AudioBackend::kNoVoice);
    audio.setMasterVolume(0.5f);
    audio.open();
    audio.open();
    ASSERT_TRUE(audio.isOpen());
    // An argument of -1 only asks for the volume. Half of MIX_MAX_VOLUME shows that open() applied
    // the earlier setting.
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2) << "the volume set before opening holds";
    AudioClipPtr clip = audio.makeClip("beep", beep(), 22050, 1);
    ASSERT_TRUE(clip);
    ASSERT_NE(clip->native(), nullptr);
    // The rendered samples run about 0.15 seconds past the tone's own duration of 0.5.
    EXPECT_NEAR(clip->duration(), 0.65f, 0.01f);

    int first = audio.play(*clip, true, 0.5f);
    ASSERT_NE(first, AudioBackend::kNoVoice);
    EXPECT_TRUE(audio.isPlaying(first));
    audio.stop(first);
    EXPECT_FALSE(audio.isPlaying(first));
    int second = audio.play(*clip, true, 1.0f);  // likely on the channel the first one left
    audio.stop(first);
    EXPECT_TRUE(audio.isPlaying(second)) << "an old id must not stop the channel's new voice";
    audio.stop(second);
    EXPECT_FALSE(audio.isPlaying(second));
    EXPECT_EQ(audio.loadClip("/no/such/file.wav"), nullptr);
}

TEST(SdlAudioBackend, WithoutADeviceItIsSilent) {
    AudioDriver driver("no-such-driver");
    SdlAudioBackend audio;
    audio.open();
    EXPECT_FALSE(audio.isOpen());
    AudioClipPtr clip = audio.makeClip("beep", beep(), 22050, 1);
    // A clip can be made without a device; only playing it yields no voice.
    ASSERT_TRUE(clip);
    EXPECT_EQ(audio.play(*clip, true, 1.0f), AudioBackend::kNoVoice);
    EXPECT_FALSE(audio.isPlaying(AudioBackend::kNoVoice));
    // Callers may pass on the id of a failed play without checking it.
    audio.stop(AudioBackend::kNoVoice);
    audio.setMasterVolume(0.5f);
    EXPECT_EQ(audio.loadClip("/no/such/file.wav"), nullptr);
}
