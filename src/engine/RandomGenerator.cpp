/*
 * Steps a 64-bit state by a multiply and an add, and scrambles the state from before the step into
 * 32 output bits. The other draws are built on nextBits(): nextDouble() takes two, an integer
 * range one or now and then more, an empty range none. The global Random holds a generator made by
 * fromDevice(), which does not consult Random.
 */
#include "engine/RandomGenerator.h"

#include <cassert>
#include <limits>
#include <random>

#include "engine/Random.h"

namespace engine {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// The stream of the generator's published test vector, so that vector checks a 32-bit seed too.
constexpr uint64_t kDefaultStream = 54;

uint64_t joinWords(uint32_t high, uint32_t low) {
    return (uint64_t{high} << 32) | low;
}

// Uses up four draws of the global stream, so each generator made this way shifts the global draws
// after it.
RandomGenerator fromProcessRandom() {
    const uint64_t state = joinWords(Random::bits(), Random::bits());
    const uint64_t stream = joinWords(Random::bits(), Random::bits());
    return RandomGenerator(state, stream);
}

}  // namespace

RandomGenerator::RandomGenerator()
    : RandomGenerator(Random::isSeeded() ? fromProcessRandom() : fromDevice()) {}

RandomGenerator::RandomGenerator(uint32_t seed) : RandomGenerator(seed, kDefaultStream) {}

// The low bit keeps the increment odd, which the full period needs; the top bit of `stream` is
// shifted out.
RandomGenerator::RandomGenerator(uint64_t state, uint64_t stream) : increment_((stream << 1) | 1) {
    nextBits();
    state_ += state;
    nextBits();
}

RandomGenerator RandomGenerator::fromDevice() {
    std::random_device device;
    const uint64_t state = joinWords(device(), device());
    const uint64_t stream = joinWords(device(), device());
    return RandomGenerator(state, stream);
}

int RandomGenerator::next() {
    return next(0, std::numeric_limits<int32_t>::max());
}

int RandomGenerator::next(int max) {
    return next(0, max);
}

int RandomGenerator::next(int min, int max) {
    if (max <= min) return min;
    // The difference is taken in 64 bits because it can overflow int: the full int range spans
    // 4294967295, which just fits.
    const auto span = static_cast<uint32_t>(int64_t{max} - int64_t{min});
    return static_cast<int>(int64_t{min} + nextBelow(span));
}

double RandomGenerator::nextDouble() {
    // 27 high bits and 26 low bits make 53, as many as a double holds exactly.
    const uint64_t high = nextBits() >> 5;
    const uint64_t low = nextBits() >> 6;
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;  // 2^53
}

uint32_t RandomGenerator::nextBits() {
    const uint64_t old = state_;
    state_ = old * kMultiplier + increment_;
    const auto shifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    const auto rotation = static_cast<uint32_t>(old >> 59);
    // Rotates right by 0 to 31. The mask turns a left shift of 32, undefined for a zero rotation,
    // into 0.
    return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
}

// Lemire's multiply-and-reject: exact, and a division only in the rare case of a near-miss.
uint32_t RandomGenerator::nextBelow(uint32_t bound) {
    assert(bound > 0);
    uint64_t product = uint64_t{nextBits()} * bound;
    auto low = static_cast<uint32_t>(product);
    if (low < bound) {
        // The threshold is 2^32 mod bound. For bound 6 it is 4, so a draw of 0x80000000 (product 3
        // * 2^32, low word 0) is rejected and drawn again.
        const uint32_t threshold = (0u - bound) % bound;
        while (low < threshold) {
            product = uint64_t{nextBits()} * bound;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<uint32_t>(product >> 32);
}

}  // namespace engine
