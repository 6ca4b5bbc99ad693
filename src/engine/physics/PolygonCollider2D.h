#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// An outline of points in the object's local units (shifted by the offset), concave or convex, with
// any number of points: it is split into convex pieces for Box2D and reports as one collider.
class PolygonCollider2D final : public BehaviourOf<PolygonCollider2D, Collider> {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);
    // The outline in world units, as drawn; the follow camera keeps inside it.
    std::vector<Vec2> worldPoints() const;

protected:
    void buildShapes(FixtureBuilder& builder) const override;

private:
    std::vector<Vec2> points_;
    std::vector<std::vector<Vec2>> pieces_;  // convex split of points_, without the offset
};

}  // namespace engine
