#pragma once

#include "engine/Behaviour.h"
#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend;

// Plays one clip through the scene's audio backend. Without a backend, a clip, or an active object,
// every call is silent and isPlaying() is false. Playing stops when the object is switched off or
// destroyed; a template copy keeps the settings but not the playing voice.
// A source may wait for a clip made later (awaitClip()): a play() asked meanwhile is kept, reads as
// playing, and starts when setClip() brings the clip, unless it was stopped or switched off first.
class AudioSource final : public BehaviourOf<AudioSource> {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;  // 0..1, read when play() starts

    AudioSource() = default;
    AudioSource(const AudioSource& other);

    void awaitClip() { awaiting_ = true; }
    bool awaitsClip() const { return awaiting_; }
    // Ends a wait, starting the play asked meanwhile.
    void setClip(AudioClipPtr arrived);

    // From the start; restarts when it is already playing.
    void play();
    void stop();
    bool isPlaying() const;
    // The player's setting over `volume`, 0..1: heard at once by a voice that is playing.
    void setGain(float gain);
    float gain() const { return gain_; }

    void onDisable() override { stop(); }
    void onDestroy() override { stop(); }

private:
    AudioBackend* backend() const;

    int voice_ = -1;  // AudioBackend::kNoVoice
    float gain_ = 1.0f;
    bool awaiting_ = false;
    bool asked_ = false;  // a play() while awaiting
};

}  // namespace engine
