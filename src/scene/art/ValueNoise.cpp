/*
 * Builds smooth noise by hashing the four integer lattice corners round a point and blending them.
 * Layers of that noise are then summed into a finer texture.
 */
#include "scene/art/ValueNoise.h"

namespace scene {

// Unsigned products wrap by definition, so the result is the same everywhere.
uint32_t ValueNoise::hash(uint32_t x, uint32_t y, uint32_t seed) {
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    h *= 0x27D4EB2Du;
    return h ^ (h >> 16);
}

namespace {

// Without SSE4.1, std::floor may be a library call.
float floorOf(float v) {
    // The cast truncates toward zero: -1.5 gives -1, then the step down gives -2.
    auto i = static_cast<float>(static_cast<int32_t>(v));
    return v < i ? i - 1.0f : i;
}

}  // namespace

float ValueNoise::at(float x, float y) const {
    float fx = floorOf(x), fy = floorOf(y);
    auto ix = static_cast<uint32_t>(static_cast<int32_t>(fx));
    auto iy = static_cast<uint32_t>(static_cast<int32_t>(fy));
    float tx = x - fx, ty = y - fy;
    // Flattens the slope at lattice lines, hiding creases between cells.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    float a = unit(hash(ix, iy, seed_)), b = unit(hash(ix + 1, iy, seed_));
    float c = unit(hash(ix, iy + 1, seed_)), d = unit(hash(ix + 1, iy + 1, seed_));
    float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

float ValueNoise::fractal(float x, float y, int octaves) const {
    float sum = 0.0f, weight = 0.0f, amplitude = 1.0f, frequency = 1.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * at(x * frequency + 17.0f * static_cast<float>(i), y * frequency);
        weight += amplitude;
        amplitude *= 0.5f;
        frequency *= 2.0f;
    }
    // Three octaves weigh 1.75, so dividing restores 0..1; `octaves` must be at least 1.
    return sum / weight;
}

}  // namespace scene
