#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace scene {

// Doubles the sample rate of a looping clip. Music is synthesised and converted at half the device
// rate, which halves its cost, and doubled here in a fraction of the time the mixer's own resampler
// would take on loading.
class LoopUpsampler {
public:
    // Every other sample is the input; those between come from a four-point cubic through their
    // neighbours, taken round the seam. The result is turned to start on the gentlest upward zero
    // crossing within a few milliseconds of its start.
    static std::vector<int16_t> twice(const std::vector<int16_t>& loop);

private:
    // Turns a loop to start on the upward zero crossing with the smallest step of those within `window`
    // samples of its start, the nearest on a tie: the first play then begins without even a faint tick.
    // A loop without one there stays as it is.
    static void startOnGentlestCrossing(std::vector<int16_t>& loop, size_t window);
};

}  // namespace scene
