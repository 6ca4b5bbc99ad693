#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle around the offset; its radius scales with the larger of the object's two world scales.
class CircleCollider2D final : public BehaviourOf<CircleCollider2D, Collider> {
public:
    float radius() const { return radius_; }
    void setRadius(float radius);

protected:
    void buildShapes(FixtureBuilder& builder) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
