#pragma once

#include "engine/audio/AudioBackend.h"

namespace sim {

// No sound and no record of it: a long battle plays thousands of hits, and none of them may cost the
// simulated step any time or memory.
class SilentAudioBackend final : public engine::AudioBackend {
public:
    engine::AudioClipPtr loadClip(const std::string& path) override;
    engine::AudioClipPtr makeClip(std::string name, std::vector<int16_t> pcm, int sampleRate,
                                  int channels) override;
    int play(const engine::AudioClip&, bool, float) override { return kNoVoice; }
    void stop(int) override {}
    void setVolume(int, float) override {}
    bool isPlaying(int) const override { return false; }
    void setMasterVolume(float) override {}
};

}  // namespace sim
