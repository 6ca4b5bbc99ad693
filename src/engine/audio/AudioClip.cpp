/*
 * Builds a clip from samples, working out its length, or from a backend's own form with the length
 * given.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<int16_t> pcm, int sampleRate, int channels)
    : name_(std::move(name)), pcm_(std::move(pcm)), sampleRate_(sampleRate), channels_(channels) {
    // The size counts the samples of both stereo channels: 88200 at 44100 Hz last 1 second.
    if (sampleRate_ > 0 && channels_ > 0)
        duration_ = static_cast<float>(pcm_.size()) / static_cast<float>(sampleRate_ * channels_);
}

AudioClip::AudioClip(std::string name, float durationSeconds, std::shared_ptr<void> native)
    : name_(std::move(name)), duration_(durationSeconds), native_(std::move(native)) {}

}  // namespace engine
