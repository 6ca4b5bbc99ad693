#pragma once

#include <array>
#include <cstdint>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world_callbacks.h>

namespace engine {

// Which of the 32 object layers meet, mapped onto Box2D's 16 category bits so that pairs which never
// matter are never created. Layers get a category bit on first use; once fifteen are taken, the rest
// share the last bit and are told apart exactly in ShouldCollide.
class LayerMatrix final : public b2ContactFilter {
public:
    static constexpr int kLayerCount = 32;

    LayerMatrix();

    // Returns true when fixtures already built may need new filters.
    bool set(int a, int b, bool collide);
    bool collides(int a, int b) const;
    // Filter for a fixture on `layer`; sets `othersChanged` when the layer took a category bit that
    // changes the masks of layers built before.
    b2Filter filterFor(int layer, bool& othersChanged);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    static constexpr int kOwnBits = 15;
    static constexpr uint16_t kSharedBit = uint16_t{1} << kOwnBits;

    bool assignBit(int layer);
    uint16_t categoryOf(int layer) const;
    uint16_t maskOf(int layer) const;

    std::array<uint32_t, kLayerCount> rows_{};  // bit b of rows_[a]: a meets b
    std::array<int8_t, kLayerCount> bit_{};     // category bit of a layer, -1 while unused
    int usedBits_ = 0;
};

}  // namespace engine
