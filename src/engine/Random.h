#pragma once

#include <cstdint>

namespace engine {

// The game's one global generator, shared by the whole process (main thread only). Unseeded, it seeds
// itself from the device's entropy on first use; after setSeed() a run is reproducible everywhere.
class Random {
public:
    Random() = delete;

    // In [min, max); min when max <= min.
    static int range(int min, int max);
    // In [min, max], both ends possible.
    static float range(float min, float max);
    // In [0, 1], both ends possible.
    static float value();

    static void setSeed(uint32_t seed);
    // True once setSeed() has been called.
    static bool isSeeded();
    // Where the global stream stands (RandomGenerator::state), for telling two runs apart.
    static uint64_t state();

    // 32 raw bits of the global stream.
    static uint32_t bits();
    // How one raw draw maps onto [min, max]: 0 gives min and 0xFFFFFFFF gives max exactly.
    static float rangeFromBits(float min, float max, uint32_t bits);
};

}  // namespace engine
