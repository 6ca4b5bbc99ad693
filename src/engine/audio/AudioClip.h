#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound ready to play, made by an AudioBackend. It holds interleaved 16-bit samples, or, once a
// device has taken them into its own form, only that form (freed with the clip) and the length.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<int16_t> pcm, int sampleRate, int channels);
    AudioClip(std::string name, float durationSeconds, std::shared_ptr<void> native);

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }  // seconds
    const std::vector<int16_t>& pcm() const { return pcm_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    // The backend's own form of the sound; none for clips it did not make.
    void* native() const { return native_.get(); }

private:
    std::string name_;
    std::vector<int16_t> pcm_;
    int sampleRate_ = 0;
    int channels_ = 0;
    float duration_ = 0.0f;
    std::shared_ptr<void> native_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
