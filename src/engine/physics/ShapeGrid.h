#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Boxes on a uniform grid, rebuilt whenever they moved: each box is listed in the cell of its centre
// (one counting sort, no allocation once warm) and a query widens its box by the largest half-size,
// so it looks at a few cells instead of a tree. A box much larger than a cell is kept aside and
// tested by every query.
class ShapeGrid {
public:
    struct Box {
        Vec2 lower;
        Vec2 upper;
    };

    static bool overlap(const Box& a, const Box& b) {
        return a.lower.x <= b.upper.x && b.lower.x <= a.upper.x && a.lower.y <= b.upper.y &&
               b.lower.y <= a.upper.y;
    }

    explicit ShapeGrid(float cell) : cell_(cell) {}

    void clear() { boxes_.clear(); }
    // Entries are numbered in the order added.
    void add(const Box& box) { boxes_.push_back(box); }
    void build();
    size_t size() const { return boxes_.size(); }
    const Box& box(uint32_t entry) const { return boxes_[entry]; }

    // Calls `fn(entry)` once for each entry whose box overlaps `box`, in a fixed order.
    template <class Fn>
    void query(const Box& box, Fn&& fn) const {
        for (uint32_t e : oversized_)
            if (overlap(boxes_[e], box)) fn(e);
        if (columns_ == 0) return;
        const Box wide{box.lower - reach_, box.upper + reach_};
        if (wide.upper.x < lo_.x || wide.upper.y < lo_.y || wide.lower.x > hi_.x || wide.lower.y > hi_.y)
            return;
        const int x0 = column(wide.lower.x), x1 = column(wide.upper.x);
        const int y0 = row(wide.lower.y), y1 = row(wide.upper.y);
        for (int y = y0; y <= y1; ++y) {
            const size_t first = static_cast<size_t>(y) * static_cast<size_t>(columns_);
            for (uint32_t k = cellStart_[first + static_cast<size_t>(x0)];
                 k < cellStart_[first + static_cast<size_t>(x1) + 1]; ++k)
                if (overlap(sorted_[k], box)) fn(listed_[k]);
        }
    }

private:
    int column(float x) const;
    int row(float y) const;

    float cell_;
    float usedCell_ = 1.0f;
    Vec2 lo_;  // of the centres
    Vec2 hi_;
    Vec2 reach_;  // the largest half-size of a listed box
    int columns_ = 0;
    int rows_ = 0;
    std::vector<Box> boxes_;
    std::vector<uint32_t> cellOf_;     // by entry; kOversized for those kept aside
    std::vector<uint32_t> cellStart_;  // by cell, one more: where its entries begin in listed_
    std::vector<uint32_t> listed_;     // entries sorted by cell, row by row
    std::vector<Box> sorted_;          // their boxes, in the same order
    std::vector<uint32_t> oversized_;
};

}  // namespace engine
