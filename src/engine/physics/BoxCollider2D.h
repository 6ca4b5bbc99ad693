#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An axis-aligned box in the object's local frame, centred on the offset.
class BoxCollider2D final : public BehaviourOf<BoxCollider2D, Collider> {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

protected:
    void buildShapes(FixtureBuilder& builder) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace engine
