#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// A silent backend for headless runs and tests that writes down what was asked of it, one line per
// call that had an effect: "load audio/menu.ogg", "make hit", "play menu loop", "play hit volume 0.5",
// "stop menu", "volume menu 0.35", "master 0.8". Loops play until stopped. A one-shot plays until stopped or
// until its duration has passed on this backend's own clock, which only advance() moves (a headless loop
// feeds it the frame time); a stop of a voice that has already ended is not written down. Files are never
// read: a loaded clip is named after the file and lasts 0 seconds.
class RecordingAudioBackend final : public AudioBackend {
public:
    AudioClipPtr loadClip(const std::string& path) override;
    AudioClipPtr makeClip(std::string name, std::vector<int16_t> pcm, int sampleRate, int channels) override;
    int play(const AudioClip& clip, bool loop, float volume) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    bool isPlaying(int voice) const override;
    void setMasterVolume(float volume) override;

    // Moves the clock by `seconds`; one-shots whose time is up end.
    void advance(float seconds);
    const std::vector<std::string>& lines() const { return lines_; }
    void clearLines() { lines_.clear(); }
    size_t playingCount() const { return voices_.size(); }
    float masterVolume() const { return master_; }

private:
    struct Voice {
        std::string name;
        float remaining = 0.0f;  // seconds; ignored for loops
        bool loop = false;
    };

    std::unordered_map<int, Voice> voices_;  // only those still playing
    std::vector<std::string> lines_;
    int nextVoice_ = 1;
    float master_ = 1.0f;
};

}  // namespace engine
