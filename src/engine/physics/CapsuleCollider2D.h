#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };

// A stadium of `size` (width, height) around the offset, its round ends along `direction`. Box2D has
// no capsule, so it is a box and two circles that report as one collider. When the length is not
// more than the width it is a circle.
class CapsuleCollider2D final : public BehaviourOf<CapsuleCollider2D, Collider> {
public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection direction);

protected:
    void buildShapes(FixtureBuilder& builder) const override;

private:
    Vec2 size_{0.5f, 1.0f};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

}  // namespace engine
