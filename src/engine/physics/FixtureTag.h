#pragma once

#include <cstdint>

#include <box2d/b2_fixture.h>

namespace engine {

// What a fixture's user data holds: the collider's slot in the contact tracker and the layer its filter
// was built for, so that filtering and contact bookkeeping never touch the collider itself.
struct FixtureTag {
    static constexpr uintptr_t kLayerBits = 5;
    static constexpr uintptr_t kLayerMask = (uintptr_t{1} << kLayerBits) - 1;

    static uintptr_t make(uint32_t slot, int layer) {
        return (uintptr_t{slot} << kLayerBits) | (static_cast<uintptr_t>(layer) & kLayerMask);
    }
    static uint32_t slotOf(const b2Fixture& f) {
        return static_cast<uint32_t>(const_cast<b2Fixture&>(f).GetUserData().pointer >> kLayerBits);
    }
    static int layerOf(const b2Fixture& f) {
        return static_cast<int>(const_cast<b2Fixture&>(f).GetUserData().pointer & kLayerMask);
    }
};

}  // namespace engine
