#pragma once

#include "scene/sound/Tune.h"

namespace scene {

// The game's two music loops, written as notes of the five-tone scale.
class Tunes {
public:
    // Calm: a zither rolling under a bamboo flute over a soft bass, ending in a zither sweep.
    static Tune menu();
    // Driving: drums, wood block and a plucked ostinato, with a reed-like lead in the second half.
    static Tune battle();
};

}  // namespace scene
