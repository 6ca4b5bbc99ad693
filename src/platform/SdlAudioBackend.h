#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace platform {

// Sound through SDL2_mixer: 44100 Hz stereo, many mixing channels. The device opens with open(), not
// with the backend, so that a window can show its first frame first; the mixer takes its clips only
// from then on. Until then, and when no audio device can be opened, it stays silent: clips are still
// made (holding their samples), play() returns kNoVoice and nothing reads as playing.
class SdlAudioBackend final : public engine::AudioBackend {
public:
    static constexpr int kChannels = 64;

    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Opens the device; again, nothing.
    void open();
    bool isOpen() const { return open_; }

    engine::AudioClipPtr loadClip(const std::string& path) override;
    engine::AudioClipPtr makeClip(std::string name, std::vector<int16_t> pcm, int sampleRate,
                                  int channels) override;
    int play(const engine::AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    void setMasterVolume(float volume) override;

private:
    // The mixing channel of `voice` while that voice still owns it, else -1.
    int channelOf(int voice) const;

    std::vector<int> channelVoice_;  // the voice each mixing channel plays last
    int serial_ = 0;
    float master_ = 1.0f;
    bool open_ = false;
    bool audioInitialised_ = false;
};

}  // namespace platform
