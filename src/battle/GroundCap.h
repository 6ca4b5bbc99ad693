#pragma once

#include <cstddef>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

// Keeps a long battle's ground from filling up: past `kCap` items, the experience orbs and coins
// farthest from the hero merge, kind by kind, into one item of that kind that carries the count of all
// of them, until `kTarget` items are left. Magnets, bombs and books are never merged.
//
// Counting walks the item layer, so it is done only once enough drops have followed the last count to
// pass the cap; a battle that never gets there is not touched.
class GroundCap {
public:
    static constexpr size_t kCap = 300;
    static constexpr size_t kTarget = 200;
    struct Limits {
        size_t cap = kCap;
        size_t target = kTarget;
    };

    // Other limits than the game's: a benchmark that needs its whole load of items on the ground.
    void setLimits(Limits limits);
    // A battle opens or is cleaned: nothing lies on the ground.
    void reset();
    // One item was dropped on `layer`; merges when the ground may hold more than kCap.
    void noteDrop(engine::GameObject& layer, engine::Vec2 hero);

    // Merges the farthest mergeable items on `layer` if more than the cap lie there, down to the target
    // if there are enough of them; returns the items left lying there.
    static size_t merge(engine::GameObject& layer, engine::Vec2 hero);
    static size_t merge(engine::GameObject& layer, engine::Vec2 hero, Limits limits);

private:
    Limits limits_;
    size_t drops_before_count_ = kCap + 1;
};
