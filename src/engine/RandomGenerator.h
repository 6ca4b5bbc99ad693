#pragma once

#include <cstdint>

namespace engine {

// A pseudo-random generator object (PCG32). Its output depends on nothing but its seed, so a seeded
// run draws the same numbers with every compiler and standard library.
class RandomGenerator {
public:
    // Seeded from the process-wide Random once that has been seeded (so one seed makes a whole run
    // reproducible), from the device's entropy otherwise.
    RandomGenerator();
    explicit RandomGenerator(uint32_t seed);
    // The generator's full seeding: a start state and one of 2^63 streams.
    RandomGenerator(uint64_t state, uint64_t stream);
    static RandomGenerator fromDevice();

    // In [0, 2147483647).
    int next();
    // In [0, max); 0 when max <= 0.
    int next(int max);
    // In [min, max); min when max <= min.
    int next(int min, int max);
    // In [0, 1), 53 random bits.
    double nextDouble();

    // 32 raw bits.
    uint32_t nextBits();
    // In [0, bound) without bias; bound must be > 0.
    uint32_t nextBelow(uint32_t bound);
    // Where the stream stands: two generators that drew the same numbers so far hold the same.
    uint64_t state() const { return state_ ^ increment_; }

private:
    uint64_t state_ = 0;
    uint64_t increment_ = 1;
};

}  // namespace engine
