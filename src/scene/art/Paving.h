#pragma once

#include <cassert>
#include <vector>

#include "scene/art/GroundStyle.h"

namespace scene {

// The stones of a ground: each row's sideways shift and each cell's stone, drawn once from the
// style's seed so that the per-pixel pass only looks them up.
class Paving {
public:
    struct Cell {
        float paved;  // 1 for a stone, 0 for bare soil
        float red, green, blue;
    };

    // Cells for every pixel of a `width` x `height` image, past the joints' wander on each side.
    Paving(const GroundStyle& style, int width, int height);

    // Row and column numbers as the pixel pass computes them from its wandering coordinates. Inline:
    // they are asked for every pixel.
    float shift(int row) const {
        assert(row >= firstRow_ && row - firstRow_ < rows_);
        return shifts_[static_cast<size_t>(row - firstRow_)];
    }
    const Cell& cell(int column, int row) const {
        assert(row >= firstRow_ && row - firstRow_ < rows_);
        assert(column >= firstColumn_ && column - firstColumn_ < columns_);
        return cells_[static_cast<size_t>((row - firstRow_) * columns_ + (column - firstColumn_))];
    }

private:
    int firstRow_ = 0;
    int firstColumn_ = 0;
    int rows_ = 0;
    int columns_ = 0;
    std::vector<float> shifts_;
    std::vector<Cell> cells_;
};

}  // namespace scene
