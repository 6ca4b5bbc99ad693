/*
 * Builds a square, tiling field of fractal noise once, in the constructor. Five octaves of lattice
 * noise are summed into one buffer, and the sum is then rescaled so that its lowest value becomes
 * 0 and its highest 1. The rescaling has to come last, because each octave adds to the same
 * running total.
 */
#include "scene/art/Noise.h"

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

constexpr int kOctaves = 5;
constexpr int kCoarsestCells = 4;

float fade(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Noise::Noise(uint32_t seed) : field_(static_cast<size_t>(kSize) * kSize, 0.0f) {
    for (int o = 0; o < kOctaves; ++o) {
        float weight = std::ldexp(1.0f, -o);
        // Cells double from 4 to 64 while weights halve from 1 to 1/16. The seed offset gives each
        // octave its own corners.
        addOctave(kCoarsestCells << o, seed + static_cast<uint32_t>(o) * 7919u, weight);
    }
    // Stretch to the full range: sums of octaves crowd around the middle.
    auto [lo, hi] = std::minmax_element(field_.begin(), field_.end());
    // The lower limit keeps a flat field from dividing by zero.
    float low = *lo, span = std::max(*hi - *lo, 1e-6f);
    for (float& v : field_)
        v = (v - low) / span;
}

void Noise::addOctave(int cells, uint32_t seed, float weight) {
    std::vector<float> corners(static_cast<size_t>(cells + 1) * static_cast<size_t>(cells + 1));
    // The modulo makes the last row and column of corners repeat the first, so opposite edges of
    // the field join without a seam.
    for (int j = 0; j <= cells; ++j)
        for (int i = 0; i <= cells; ++i)
            corners[static_cast<size_t>(j) * static_cast<size_t>(cells + 1) + static_cast<size_t>(i)] =
                hash(i % cells, j % cells, seed);
    // `cells` must divide kSize, or x / cell would run past the last corner. Here 256 / 64 still
    // leaves 4 pixels per cell.
    int cell = kSize / cells;
    std::vector<float> ease(static_cast<size_t>(cell));
    for (int k = 0; k < cell; ++k)
        ease[static_cast<size_t>(k)] = fade(static_cast<float>(k) / static_cast<float>(cell));
    for (int y = 0; y < kSize; ++y) {
        int j = y / cell;
        float ty = ease[static_cast<size_t>(y % cell)];
        const float* row0 = corners.data() + static_cast<size_t>(j) * static_cast<size_t>(cells + 1);
        const float* row1 = row0 + cells + 1;
        float* out = field_.data() + static_cast<size_t>(y) * kSize;
        for (int x = 0; x < kSize; ++x) {
            int i = x / cell;
            float tx = ease[static_cast<size_t>(x % cell)];
            float top = row0[i] + (row0[i + 1] - row0[i]) * tx;
            float bottom = row1[i] + (row1[i + 1] - row1[i]) * tx;
            out[x] += (top + (bottom - top) * ty) * weight;
        }
    }
}

float Noise::hash(int x, int y, uint32_t seed) {
    uint32_t h =
        static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

}  // namespace scene
