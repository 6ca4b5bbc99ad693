/*
 * Works out which grid rows and columns an image can touch, then draws a shift for each row and a
 * stone for each cell from hashes of their grid numbers and the seed. The same style and size thus
 * give the same paving.
 */
#include "scene/art/Paving.h"

#include <cmath>

#include "scene/art/ValueNoise.h"

namespace scene {

namespace {

int floorOf(float v) {
    return static_cast<int>(std::floor(v));
}

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

Paving::Paving(const GroundStyle& s, int width, int height) {
    // A row is shifted by up to 0.8 of a stone, and the joints wander by `warp`.
    firstRow_ = floorOf(-s.warp / s.tileHeight) - 1;
    // With height 100, warp 5 and stones 20 high, rows run from -2 to 6.
    int lastRow = floorOf((static_cast<float>(height) + s.warp) / s.tileHeight) + 1;
    firstColumn_ = floorOf(-s.warp / s.tileWidth) - 1;
    int lastColumn = floorOf((static_cast<float>(width) + 0.8f * s.tileWidth + s.warp) / s.tileWidth) + 1;
    rows_ = lastRow - firstRow_ + 1;
    columns_ = lastColumn - firstColumn_ + 1;
    for (int r = 0; r < rows_; ++r) {
        int row = firstRow_ + r;
        uint32_t bits = ValueNoise::hash(static_cast<uint32_t>(row), 7u, s.seed);
        // At most 0.5 + 0.3 of a stone, the 0.8 that lastColumn allows for, so change them
        // together.
        shifts_.push_back((s.runningBond && (row & 1) ? s.tileWidth * 0.5f : 0.0f) +
                          ValueNoise::unit(bits) * s.tileWidth * 0.3f);
        for (int c = 0; c < columns_; ++c) {
            uint32_t cellBits =
                ValueNoise::hash(static_cast<uint32_t>(firstColumn_ + c), static_cast<uint32_t>(row), s.seed);
            float shade = 0.3f + 0.7f * ValueNoise::unit(cellBits);
            // Cells are stored row by row, the order in which `cell` indexes them.
            cells_.push_back({ValueNoise::unit(cellBits >> 4) < s.paved ? 1.0f : 0.0f,
                              lerp(s.stoneDark.r, s.stone.r, shade), lerp(s.stoneDark.g, s.stone.g, shade),
                              lerp(s.stoneDark.b, s.stone.b, shade)});
        }
    }
}

}  // namespace scene
