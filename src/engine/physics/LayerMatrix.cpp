/*
 * Holds a symmetric table of which layers meet and translates it into Box2D category and mask
 * bits. A layer takes its bit at its first set() or filterFor(); both report when filters built
 * earlier may have gone stale, and the caller must then rebuild them. ShouldCollide decides by the
 * masks and goes back to the table only when the shared bit is involved.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/physics/FixtureTag.h"

namespace engine {

namespace {

bool validLayer(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayerCount;
}

}  // namespace

LayerMatrix::LayerMatrix() {
    rows_.fill(0xFFFFFFFFu);
    bit_.fill(-1);
}

bool LayerMatrix::collides(int a, int b) const {
    if (!validLayer(a) || !validLayer(b)) return false;
    return (rows_[a] >> b) & 1u;
}

bool LayerMatrix::set(int a, int b, bool collide) {
    if (!validLayer(a) || !validLayer(b)) return false;
    // Taking the bits now, while the game sets up its matrix, spares refiltering later.
    bool changed = assignBit(a);
    // assignBit(b) comes first so that short-circuiting cannot skip it.
    changed = assignBit(b) || changed;
    if (collides(a, b) == collide) return changed;
    if (collide) {
        rows_[a] |= 1u << b;
        rows_[b] |= 1u << a;
    } else {
        rows_[a] &= ~(1u << b);
        rows_[b] &= ~(1u << a);
    }
    return true;
}

b2Filter LayerMatrix::filterFor(int layer, bool& othersChanged) {
    if (!validLayer(layer)) layer = 0;
    othersChanged = assignBit(layer);
    b2Filter f;
    f.categoryBits = categoryOf(layer);
    f.maskBits = maskOf(layer);
    f.groupIndex = 0;
    return f;
}

bool LayerMatrix::assignBit(int layer) {
    if (bit_[layer] >= 0) return false;
    // The sixteenth layer and later ones all get bit 15, while usedBits_ stays at 15.
    bit_[layer] = static_cast<int8_t>(usedBits_ < kOwnBits ? usedBits_++ : kOwnBits);
    // Masks carry every free bit, so a new layer only changes the masks of layers it does not meet.
    for (int other = 0; other < kLayerCount; ++other)
        if (bit_[other] >= 0 && !collides(layer, other)) return true;
    return false;
}

uint16_t LayerMatrix::categoryOf(int layer) const {
    return uint16_t(uint16_t{1} << bit_[layer]);
}

uint16_t LayerMatrix::maskOf(int layer) const {
    uint16_t mask = 0;
    // With three bits taken, this sets bits 3 to 14, so a layer arriving later is met by default.
    for (int b = usedBits_; b < kOwnBits; ++b)
        mask |= uint16_t(uint16_t{1} << b);
    for (int other = 0; other < kLayerCount; ++other) {
        if (!collides(layer, other)) continue;
        // Unused layers may land on the shared bit later.
        mask |= bit_[other] >= 0 ? categoryOf(other) : kSharedBit;
    }
    return mask;
}

bool LayerMatrix::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    if ((fa.maskBits & fb.categoryBits) == 0 || (fa.categoryBits & fb.maskBits) == 0) return false;
    // The shared bit only says that some layer behind it may meet the other, so the exact layers
    // are read from the fixtures' tags.
    if (fa.categoryBits != kSharedBit && fb.categoryBits != kSharedBit) return true;
    return collides(FixtureTag::layerOf(*a), FixtureTag::layerOf(*b));
}

}  // namespace engine
