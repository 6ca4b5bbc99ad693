/*
 * Indexes the boxes in passes: the first sets oversized ones aside and bounds the centres of the
 * rest, the next counts entries per cell, and the last places them. column() and row() serve both
 * the build and the queries, so both agree on cells. Adding or clearing boxes leaves the index as
 * it was, so build() must run before the next query.
 */
#include "engine/physics/ShapeGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Past this many cells along a side, the cells grow: a few far-off boxes must not blow the grid up.
constexpr int kMostCellsAlong = 512;
constexpr float kLargestHalfSize = 2.0f;  // in cells: larger boxes are kept aside
constexpr float kSmallestCell = 1e-3f;
constexpr uint32_t kOversized = 0xFFFFFFFFu;

// With origin 10, cell 4 and count 3, position 17 gives 1.75 and so cell 1, while 30 gives 5 and
// is held to the last cell, 2.
int clampedCell(float at, float origin, float cell, int count) {
    const float f = (at - origin) / cell;
    if (!(f > 0.0f)) return 0;  // NaN included
    return std::min(static_cast<int>(f), count - 1);
}

Vec2 centreOf(const ShapeGrid::Box& b) {
    return (b.lower + b.upper) * 0.5f;
}

}  // namespace

int ShapeGrid::column(float x) const {
    return clampedCell(x, lo_.x, usedCell_, columns_);
}

int ShapeGrid::row(float y) const {
    return clampedCell(y, lo_.y, usedCell_, rows_);
}

void ShapeGrid::build() {
    oversized_.clear();
    columns_ = rows_ = 0;
    reach_ = {};
    const float largest = kLargestHalfSize * cell_;
    bool any = false;
    for (uint32_t e = 0; e < boxes_.size(); ++e) {
        const Box& b = boxes_[e];
        const Vec2 half = (b.upper - b.lower) * 0.5f;
        // Written as a negation so that a NaN half-size also lands here instead of spoiling the
        // bounds and reach_.
        if (!(half.x <= largest && half.y <= largest)) {
            oversized_.push_back(e);
            continue;
        }
        const Vec2 c = centreOf(b);
        lo_ = any ? Vec2{std::min(lo_.x, c.x), std::min(lo_.y, c.y)} : c;
        hi_ = any ? Vec2{std::max(hi_.x, c.x), std::max(hi_.y, c.y)} : c;
        reach_ = {std::max(reach_.x, half.x), std::max(reach_.y, half.y)};
        any = true;
    }
    // columns_ is still 0 here, which makes query() stop after the oversized boxes and never read
    // the old cell lists.
    if (!any) return;
    const Vec2 extent = hi_ - lo_;
    // With cell_ 1 and centres spread over 2048 units in x, the cell grows to 2048 / 512 = 4,
    // which gives 513 columns.
    usedCell_ = std::max({cell_, extent.x / kMostCellsAlong, extent.y / kMostCellsAlong, kSmallestCell});
    if (!std::isfinite(usedCell_)) usedCell_ = cell_;
    columns_ = std::clamp(static_cast<int>(extent.x / usedCell_) + 1, 1, kMostCellsAlong + 1);
    rows_ = std::clamp(static_cast<int>(extent.y / usedCell_) + 1, 1, kMostCellsAlong + 1);
    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    cellOf_.resize(boxes_.size());
    size_t next = 0;
    for (uint32_t e = 0; e < boxes_.size(); ++e) {
        // oversized_ was filled in rising entry order, so a single cursor finds its members.
        if (next < oversized_.size() && oversized_[next] == e) {
            cellOf_[e] = kOversized;
            ++next;
            continue;
        }
        const Vec2 c = centreOf(boxes_[e]);
        const size_t cell =
            static_cast<size_t>(row(c.y)) * static_cast<size_t>(columns_) + static_cast<size_t>(column(c.x));
        cellOf_[e] = static_cast<uint32_t>(cell);
        // Counted one slot late so that the running sum yields starts: counts 2, 0, 3 are stored
        // as 0, 2, 0, 3 and become 0, 2, 2, 5.
        ++cellStart_[cell + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    listed_.resize(cellStart_[cells]);
    sorted_.resize(cellStart_[cells]);
    for (uint32_t e = 0; e < boxes_.size(); ++e) {
        if (cellOf_[e] == kOversized) continue;
        const uint32_t at = cellStart_[cellOf_[e]]++;
        listed_[at] = e;
        sorted_[at] = boxes_[e];
    }
    // The fill moved each start to the next cell's: shift them back.
    for (size_t c = cells; c > 0; --c)
        cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
}

}  // namespace engine
