/*
 * Samples noise on a coarse grid at construction, then rebuilds single pixel rows from it by
 * bilinear interpolation.
 */
#include "scene/art/NoiseField.h"

#include <algorithm>

namespace scene {

// The two extra samples cover the last partial cell and its right or lower neighbour: a width of
// 100 gives 8 columns, reaching pixel 112.
NoiseField::NoiseField(int width, int height, const ValueNoise& noise, float scale)
    : columns_(width / kStep + 2), rows_(height / kStep + 2) {
    values_.resize(static_cast<size_t>(columns_ * rows_));
    for (int y = 0; y < rows_; ++y)
        for (int x = 0; x < columns_; ++x)
            values_[static_cast<size_t>(y * columns_ + x)] =
                noise.fractal(static_cast<float>(x) / scale, static_cast<float>(y) / scale, 3);
}

void NoiseField::readRow(int y, std::vector<float>& out) const {
    // Stops one short of the last row because the row below is read too.
    int iy = std::clamp(y / kStep, 0, rows_ - 2);
    float t = static_cast<float>(y - iy * kStep) / kStep;
    const float* a = &values_[static_cast<size_t>(iy * columns_)];
    const float* b = &values_[static_cast<size_t>((iy + 1) * columns_)];
    size_t width = out.size();
    // Pixels of `out` beyond the last pair of columns keep their old values.
    for (size_t column = 0; column * kStep < width && column + 1 < static_cast<size_t>(columns_); ++column) {
        float left = a[column] + (b[column] - a[column]) * t;
        float right = a[column + 1] + (b[column + 1] - a[column + 1]) * t;
        // Within a cell the row is a straight line, so one slope serves its 16 pixels.
        float step = (right - left) * (1.0f / kStep);
        size_t end = std::min(width, (column + 1) * kStep);
        for (size_t x = column * kStep, k = 0; x < end; ++x, ++k)
            out[x] = left + step * static_cast<float>(k);
    }
}

}  // namespace scene
