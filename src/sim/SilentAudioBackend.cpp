/*
 * Satisfies the game's audio interface without any sound: both ways of getting a clip return a
 * real, non-null clip object whose last constructor argument is null, so callers can pass it on as
 * usual.
 */
#include "sim/SilentAudioBackend.h"

#include <memory>

namespace sim {

engine::AudioClipPtr SilentAudioBackend::loadClip(const std::string& path) {
    // A length of 0 is reported because the file at `path` is never opened here.
    return std::make_shared<engine::AudioClip>(path, 0.0f, nullptr);
}

// `pcm` counts samples across all channels, so 88200 samples at 44100 Hz in stereo last 1 second.
// A zero or negative rate or channel count gives length 0 instead of a division by zero.
engine::AudioClipPtr SilentAudioBackend::makeClip(std::string name, std::vector<int16_t> pcm, int sampleRate,
                                                  int channels) {
    // Only the length is kept; the samples would never be played.
    const float seconds = sampleRate > 0 && channels > 0
                              ? static_cast<float>(pcm.size()) / static_cast<float>(sampleRate * channels)
                              : 0.0f;
    return std::make_shared<engine::AudioClip>(std::move(name), seconds, nullptr);
}

}  // namespace sim
