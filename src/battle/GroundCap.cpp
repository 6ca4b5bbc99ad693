#include "battle/GroundCap.h"

#include <algorithm>
#include <array>
#include <vector>

#include "battle/SpItem.h"
#include "engine/GameObject.h"

namespace {

struct Lying {
    SpItem* item;
    float distanceSquared;
    size_t order;  // among the layer's children: the tie-break that keeps merging deterministic
};

}  // namespace

void GroundCap::setLimits(Limits limits) {
    limits_ = limits;
    reset();
}

void GroundCap::reset() {
    drops_before_count_ = limits_.cap + 1;
}

void GroundCap::noteDrop(engine::GameObject& layer, engine::Vec2 hero) {
    if (--drops_before_count_ > 0) return;
    const size_t lying = merge(layer, hero, limits_);
    // Each drop adds at most one item, so the cap cannot be passed before this many more. Where the
    // unmergeable items alone hold the ground above the cap, count again only after a batch of drops.
    drops_before_count_ =
        lying <= limits_.cap ? limits_.cap - lying + 1 : std::max<size_t>(1, limits_.cap - limits_.target);
}

size_t GroundCap::merge(engine::GameObject& layer, engine::Vec2 hero) {
    return merge(layer, hero, Limits{});
}

size_t GroundCap::merge(engine::GameObject& layer, engine::Vec2 hero, Limits limits) {
    size_t lying = 0;
    std::vector<Lying> mergeable;
    for (engine::GameObject* child : layer.children()) {
        if (!child->compareTag("item") || child->isDestroyRequested()) continue;
        SpItem* item = child->getComponent<SpItem>();
        if (!item) continue;
        ++lying;
        if (!SpItem::isMergeable(item->item_index)) continue;
        const float d2 = (child->position().xy() - hero).lengthSquared();
        mergeable.push_back({item, d2, mergeable.size()});
    }
    if (lying <= limits.cap) return lying;

    std::sort(mergeable.begin(), mergeable.end(), [](const Lying& a, const Lying& b) {
        if (a.distanceSquared != b.distanceSquared) return a.distanceSquared > b.distanceSquared;
        return a.order < b.order;
    });
    // Farthest first, each kind into the nearest of its own in the batch: taking one more item of a
    // kind already in the batch frees one place on the ground.
    std::array<SpItem*, SpItem::kTypeCount> keeper{};
    for (const Lying& entry : mergeable) {
        if (lying <= limits.target) break;
        SpItem*& kept = keeper[static_cast<size_t>(entry.item->item_index)];
        if (kept) {
            entry.item->absorb(*kept);
            --lying;
        }
        kept = entry.item;
    }
    return lying;
}
