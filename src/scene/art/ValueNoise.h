#pragma once

#include <cstdint>

namespace scene {

// Smooth random values in 0..1 over the plane, the same for the same seed on every machine.
class ValueNoise {
public:
    explicit ValueNoise(uint32_t seed) : seed_(seed) {}

    // Bumps about one unit apart.
    float at(float x, float y) const;
    // `octaves` layers, each twice as fine and half as strong as the one before.
    float fractal(float x, float y, int octaves) const;

    static uint32_t hash(uint32_t x, uint32_t y, uint32_t seed);
    static float unit(uint32_t bits) { return static_cast<float>(bits & 0xFFFFFFu) / 16777216.0f; }

private:
    uint32_t seed_;
};

}  // namespace scene
