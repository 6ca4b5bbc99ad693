#pragma once

#include <cstdint>

#include "engine/Math.h"

namespace scene {

// How one stage's battle ground is laid: bare soil, paving stones over part of it, and a second
// material (grass, snow, moss, poison) in drifts on top.
struct GroundStyle {
    engine::Color soil;
    engine::Color soilDark;
    engine::Color stone;
    engine::Color stoneDark;
    engine::Color joint;      // between the stones
    engine::Color drift;      // the second material
    float tileWidth = 46.0f;  // pixels of the half-size image
    float tileHeight = 30.0f;
    float jointWidth = 2.0f;
    float paved = 1.0f;                             // share of the cells that hold a stone
    float driftCover = 0.3f;                        // share of the ground under the second material
    float warp = 3.0f;                              // pixels the joints wander
    bool runningBond = true;                        // every other row shifted half a stone
    engine::Color emblem = engine::Color::clear();  // a faded ring painted in the middle, if any
    uint32_t seed = 1;
};

}  // namespace scene
