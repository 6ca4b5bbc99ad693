#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace scene {

// The game's music and sounds, synthesised at start-up: no sound files ship with the game.
class SoundLibrary {
public:
    // Every clip is mono at the desktop mixer's rate, so it has nothing to resample on loading.
    static constexpr int kRate = 44100;

    explicit SoundLibrary(engine::AudioBackend& audio);

    engine::AudioClipPtr menuMusic;    // loops
    engine::AudioClipPtr battleMusic;  // loops
    engine::AudioClipPtr coin;
    engine::AudioClipPtr death;  // plays many times a second in a crowd, so it is soft and short
};

}  // namespace scene
