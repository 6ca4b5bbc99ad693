#pragma once

#include <cstddef>
#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "engine/Math.h"
#include "engine/physics/GridShape.h"

namespace engine {

class GameObject;

// Creates a collider's fixtures on its body from shapes given in the collider object's local units:
// points go through the object's transform into the body's frame, so child colliders sit where they
// are drawn. Degenerate shapes are skipped rather than handed to Box2D, which asserts on them. The
// second form keeps the shapes, in the same frame, for the world's grid instead of making fixtures.
class FixtureBuilder {
public:
    FixtureBuilder(b2Body& body, const GameObject& object, const b2FixtureDef& def,
                   std::vector<b2Fixture*>& out);
    FixtureBuilder(b2Body& body, const GameObject& object, std::vector<GridShape>& out);

    // The object's world scale.
    Vec2 scale() const { return scale_; }
    // `radius` is in world units.
    void circle(Vec2 localCenter, float radius);
    // A convex outline of 3 to 8 points.
    void polygon(const Vec2* localPoints, size_t count);

private:
    b2Vec2 toBody(Vec2 local) const;
    void add(const b2Shape& shape);

    b2Body& body_;
    const GameObject& object_;
    b2FixtureDef def_;
    std::vector<b2Fixture*>* fixtures_ = nullptr;
    std::vector<GridShape>* shapes_ = nullptr;
    Vec2 scale_;
};

}  // namespace engine
