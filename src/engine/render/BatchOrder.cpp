#include "engine/render/BatchOrder.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace engine {

namespace {

constexpr uint32_t kNone = std::numeric_limits<uint32_t>::max();
// How far back a quad looks for its key; a HUD repeats its few textures within a handful of runs.
constexpr size_t kLookBackRuns = 32;
// A run with more quads than this blocks on its union box alone, so that a quad behind a crowd of
// sprites costs one test instead of thousands.
constexpr uint32_t kBigRun = 32;

}  // namespace

BatchOrder::Box BatchOrder::Box::empty() {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    return Box{kInf, kInf, -kInf, -kInf};
}

BatchOrder::Box BatchOrder::Box::of(const Quad& quad) {
    Box b{quad.corners[0].x, quad.corners[0].y, quad.corners[0].x, quad.corners[0].y};
    for (int i = 1; i < 4; ++i) {
        const Vec2& c = quad.corners[i];
        b.left = std::min(b.left, c.x);
        b.right = std::max(b.right, c.x);
        b.bottom = std::min(b.bottom, c.y);
        b.top = std::max(b.top, c.y);
    }
    if (quad.clip) {
        const Rect& clip = *quad.clip;
        b.left = std::max(b.left, clip.x);
        b.bottom = std::max(b.bottom, clip.y);
        b.right = std::min(b.right, clip.x + clip.w);
        b.top = std::min(b.top, clip.y + clip.h);
    }
    // Clipped away entirely: it paints nothing, so it overlaps nothing.
    if (b.left > b.right || b.bottom > b.top) return empty();
    return b;
}

void BatchOrder::Box::add(const Box& other) {
    left = std::min(left, other.left);
    bottom = std::min(bottom, other.bottom);
    right = std::max(right, other.right);
    top = std::max(top, other.top);
}

void BatchOrder::apply(DrawList& list) {
    const std::span<Quad> quads = list.editQuads();
    assert(quads.size() < kNone);
    runs_.clear();
    next_.resize(quads.size());
    anyMoved_ = false;
    adoptSolidPatches(quads);
    for (uint32_t i = 0; i < quads.size(); ++i)
        place(quads, i);
    if (anyMoved_) rewrite(quads);
}

// A flat fill takes the white patch of the texture drawn just before it, the same picture, so that it
// continues that texture's run: life bars over a crowd of sprites, a veil over a panel.
void BatchOrder::adoptSolidPatches(std::span<Quad> quads) {
    const Texture* host = nullptr;
    for (Quad& q : quads) {
        if (q.texture) {
            host = q.texture->solidTexel() ? q.texture : nullptr;
            continue;
        }
        if (!host) continue;
        q.texture = host;
        for (Vec2& uv : q.uv)
            uv = *host->solidTexel();
    }
}

void BatchOrder::place(std::span<const Quad> quads, uint32_t index) {
    next_[index] = kNone;
    if (!runs_.empty() && DrawList::sameBatch(quads[runs_.back().head], quads[index])) {
        join(runs_.back(), index);
        return;
    }
    const Box box = Box::of(quads[index]);
    const size_t oldest = runs_.size() > kLookBackRuns ? runs_.size() - kLookBackRuns : 0;
    for (size_t r = runs_.size(); r-- > oldest;) {
        Run& run = runs_[r];
        if (DrawList::sameBatch(quads[run.head], quads[index])) {
            anyMoved_ = true;
            join(run, index);
            return;
        }
        if (blocks(quads, run, box)) break;
    }
    runs_.push_back(Run{index, index, 1, 0, index, Box::empty()});
}

bool BatchOrder::blocks(std::span<const Quad> quads, Run& run, const Box& box) {
    if (!unionBox(quads, run).overlaps(box)) return false;
    if (run.count > kBigRun) return true;
    for (uint32_t q = run.head; q != kNone; q = next_[q])
        if (Box::of(quads[q]).overlaps(box)) return true;
    return false;
}

const BatchOrder::Box& BatchOrder::unionBox(std::span<const Quad> quads, Run& run) {
    if (run.boxed == run.count) return run.box;
    for (uint32_t q = run.boxed == 0 ? run.head : next_[run.boxedTail]; q != kNone; q = next_[q]) {
        run.box.add(Box::of(quads[q]));
        run.boxedTail = q;
    }
    run.boxed = run.count;
    return run.box;
}

void BatchOrder::join(Run& run, uint32_t index) {
    next_[run.tail] = index;
    run.tail = index;
    ++run.count;
}

void BatchOrder::rewrite(std::span<Quad> quads) {
    // Only runs that left their places are copied: behind a moved quad most runs are back in theirs.
    moved_.clear();
    uint32_t position = 0;
    for (const Run& run : runs_) {
        if (!run.inPlace(position))
            for (uint32_t q = run.head; q != kNone; q = next_[q])
                moved_.push_back(quads[q]);
        position += run.count;
    }
    auto from = moved_.begin();
    position = 0;
    for (const Run& run : runs_) {
        if (!run.inPlace(position)) {
            std::copy(from, from + run.count, quads.begin() + position);
            from += run.count;
        }
        position += run.count;
    }
}

}  // namespace engine
