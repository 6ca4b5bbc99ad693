#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace scene {

// The game's music and sounds, synthesised at start-up: no sound files ship with the game.
class SoundLibrary {
public:
    // Every clip is mono at the desktop mixer's rate, so it has nothing to resample on loading.
    static constexpr int kRate = 44100;

    // The battle's music, which only a battle plays, may be left for later (battle()).
    explicit SoundLibrary(engine::AudioBackend& audio, bool withBattleMusic = true);
    static engine::AudioClipPtr battle(engine::AudioBackend& audio);

    engine::AudioClipPtr menuMusic;    // loops
    engine::AudioClipPtr battleMusic;  // loops; none when left for later
    engine::AudioClipPtr coin;
    engine::AudioClipPtr death;  // plays many times a second in a crowd, so it is soft and short
};

}  // namespace scene
