/*
 * Serves the static Random calls from one process-wide generator; float draws take 32 raw bits and
 * scale them.
 */
#include "engine/Random.h"

#include <algorithm>

#include "engine/RandomGenerator.h"

namespace engine {

namespace {

struct GlobalRandom {
    RandomGenerator generator = RandomGenerator::fromDevice();
    bool seeded = false;
};

// Built on the first call of any kind, isSeeded() included.
GlobalRandom& global() {
    static GlobalRandom instance;
    return instance;
}

}  // namespace

int Random::range(int min, int max) {
    return global().generator.next(min, max);
}

float Random::range(float min, float max) {
    return rangeFromBits(min, max, bits());
}

float Random::value() {
    return range(0.0f, 1.0f);
}

void Random::setSeed(uint32_t seed) {
    global().generator = RandomGenerator(seed);
    global().seeded = true;
}

bool Random::isSeeded() {
    return global().seeded;
}

uint64_t Random::state() {
    return global().generator.state();
}

uint32_t Random::bits() {
    return global().generator.nextBits();
}

float Random::rangeFromBits(float min, float max, uint32_t bits) {
    // The divisor is 2^32 - 1, so the largest draw gives t = 1.
    const double t = bits / 4294967295.0;
    // Weighted sum rather than min + (max - min) * t, so that t = 1 lands on max exactly.
    const double mixed = double{min} * (1.0 - t) + double{max} * t;
    // Guards against rounding past an end; std::min and std::max allow swapped bounds.
    return std::clamp(static_cast<float>(mixed), std::min(min, max), std::max(min, max));
}

}  // namespace engine
