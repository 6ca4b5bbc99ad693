#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace scene {

// The game's music and sounds, synthesised at start-up: no sound files ship with the game.
class SoundLibrary {
public:
    // Every clip is mono at the desktop mixer's rate, so it has nothing to resample on loading.
    static constexpr int kRate = 44100;

    // The samples alone, which need no device: they may be synthesised on any thread, before the
    // device opens.
    struct Samples {
        std::vector<int16_t> menuMusic, battleMusic, coin, death;
    };
    // The battle's music, which only a battle plays, may be left for later (battle()).
    static Samples synthesise(bool withBattleMusic);

    explicit SoundLibrary(engine::AudioBackend& audio, bool withBattleMusic = true);
    // The clips of samples synthesised before; a clip whose samples are empty is none.
    SoundLibrary(engine::AudioBackend& audio, const Samples& samples);
    static engine::AudioClipPtr battle(engine::AudioBackend& audio);

    engine::AudioClipPtr menuMusic;    // loops
    engine::AudioClipPtr battleMusic;  // loops; none when left for later
    engine::AudioClipPtr coin;
    engine::AudioClipPtr death;  // plays many times a second in a crowd, so it is soft and short
};

}  // namespace scene
