#pragma once

#include <vector>

#include "engine/audio/MusicLoop.h"

namespace scene {

// A loop and how its voices are softened: square leads and bass lines sound harsh unfiltered.
struct Tune {
    engine::MusicLoop loop;
    std::vector<float> cutoffsHz;  // one-pole low-pass per track, by index; 0 or missing for none
};

}  // namespace scene
