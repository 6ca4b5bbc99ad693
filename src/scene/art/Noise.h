#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace scene {

// Deterministic noise for paper grain, ink texture and ridge lines. The fractal field is computed once
// on a tiling grid, so that a lookup per pixel costs next to nothing.
class Noise {
public:
    static constexpr int kSize = 256;  // a power of two

    explicit Noise(uint32_t seed);

    // In [0, 1): a different value for every integer triple.
    static float hash(int x, int y, uint32_t seed);
    // Fractal noise in [0, 1] at a whole pixel; the field repeats every kSize pixels.
    float at(int x, int y) const {
        return field_[static_cast<size_t>(y & (kSize - 1)) * kSize + static_cast<size_t>(x & (kSize - 1))];
    }
    // Bilinear between the whole pixels, for lines and stretched lookups.
    float smooth(float x, float y) const {
        float fx = std::floor(x), fy = std::floor(y);
        int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
        float tx = x - fx, ty = y - fy;
        float a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
        float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    }

private:
    void addOctave(int cells, uint32_t seed, float weight);

    std::vector<float> field_;
};

}  // namespace scene
