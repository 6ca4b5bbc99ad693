/*
 * Starts, stops and adjusts one backend voice for a scene object. A play() made while a clip is
 * awaited is only remembered in asked_, and setClip() then carries it out; stop() cancels both the
 * request and the voice.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/Scene.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

// The voice and any pending request stay at their defaults, so a copy cannot stop the original's
// sound.
AudioSource::AudioSource(const AudioSource& other)
    : BehaviourOf<AudioSource>(other),
      clip(other.clip),
      loop(other.loop),
      volume(other.volume),
      gain_(other.gain_),
      awaiting_(other.awaiting_) {}

AudioBackend* AudioSource::backend() const {
    return hasScene() ? scene().services().audio : nullptr;
}

void AudioSource::setClip(AudioClipPtr arrived) {
    clip = std::move(arrived);
    // Cleared before play(), which would otherwise just note the request again.
    awaiting_ = false;
    if (!asked_) return;
    asked_ = false;
    play();
}

void AudioSource::play() {
    if (awaiting_) {
        asked_ = isActiveAndEnabled();
        return;
    }
    AudioBackend* audio = backend();
    if (!audio || !clip || !isActiveAndEnabled()) return;
    // Reached only after the checks, so a play() that cannot start leaves the current voice
    // running.
    stop();
    voice_ = audio->play(*clip, loop, volume * gain_);
}

void AudioSource::setGain(float gain) {
    const float clamped = std::clamp(gain, 0.0f, 1.0f);
    if (clamped == gain_) return;
    gain_ = clamped;
    if (voice_ == AudioBackend::kNoVoice) return;
    if (AudioBackend* audio = backend()) audio->setVolume(voice_, volume * gain_);
}

void AudioSource::stop() {
    asked_ = false;
    if (voice_ == AudioBackend::kNoVoice) return;
    if (AudioBackend* audio = backend()) audio->stop(voice_);
    voice_ = AudioBackend::kNoVoice;
}

bool AudioSource::isPlaying() const {
    if (awaiting_) return asked_;
    AudioBackend* audio = backend();
    return audio && voice_ != AudioBackend::kNoVoice && audio->isPlaying(voice_);
}

}  // namespace engine
