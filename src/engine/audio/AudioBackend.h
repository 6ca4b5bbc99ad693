#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Where sounds go: a device, a recorder, or nowhere. Voice ids name one playing of a clip; a voice
// that ended or was stopped reads as not playing, and stopping it again does nothing.
class AudioBackend {
public:
    static constexpr int kNoVoice = -1;

    virtual ~AudioBackend() = default;
    // A sound file (WAV, OGG...); none when it cannot be read.
    virtual AudioClipPtr loadClip(const std::string& path) = 0;
    // A clip of interleaved samples synthesised by the game.
    virtual AudioClipPtr makeClip(std::string name, std::vector<int16_t> pcm, int sampleRate,
                                  int channels) = 0;
    // kNoVoice when nothing could play. `volume` is 0..1, times the master volume.
    virtual int play(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void stop(int voice) = 0;
    // The volume of a voice already playing, 0..1 as in play(); a voice no longer playing is left.
    virtual void setVolume(int voice, float volume) = 0;
    virtual bool isPlaying(int voice) const = 0;
    virtual void setMasterVolume(float volume) = 0;
};

}  // namespace engine
