#pragma once

#include <vector>

#include "scene/art/ValueNoise.h"

namespace scene {

// Slowly varying noise over an image, sampled every kStep pixels and read back one pixel row at a
// time with linear filtering: far cheaper than the noise itself at every pixel.
class NoiseField {
public:
    static constexpr int kStep = 16;

    // Bumps about `scale` samples apart.
    NoiseField(int width, int height, const ValueNoise& noise, float scale);

    // The field along pixel row `y`, one value per pixel of `out`.
    void readRow(int y, std::vector<float>& out) const;

private:
    int columns_;
    int rows_;
    std::vector<float> values_;
};

}  // namespace scene
