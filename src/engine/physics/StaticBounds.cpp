/*
 * Collects the static solid shapes near each agent and pushes the agent's circle out of them. All
 * agents share one shape list: reset() empties it, gather() appends an agent's shapes and records
 * their range, and clear() walks that range. The fixtures are borrowed pointers, so they must
 * still exist when clear() runs.
 */
#include "engine/physics/StaticBounds.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include "engine/physics/Box2DUnits.h"
#include "engine/physics/FixtureTag.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/QueryAdapter.h"

namespace engine {

namespace {

// Box2D's own narrow phase for a circle against one shape; false for kinds a circle never rests on.
bool collide(const b2Fixture& f, const b2CircleShape& circle, const b2Transform& at, b2Manifold& m) {
    const b2Shape& shape = *f.GetShape();
    const b2Transform& xf = f.GetBody()->GetTransform();
    switch (shape.GetType()) {
        case b2Shape::e_polygon:
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&shape), xf, &circle, at);
            return true;
        case b2Shape::e_circle:
            b2CollideCircles(&m, static_cast<const b2CircleShape*>(&shape), xf, &circle, at);
            return true;
        case b2Shape::e_edge:
            b2CollideEdgeAndCircle(&m, static_cast<const b2EdgeShape*>(&shape), xf, &circle, at);
            return true;
        default:
            return false;
    }
}

}  // namespace

void StaticBounds::reset(size_t agents) {
    spans_.assign(agents, {});
    shapes_.clear();
}

// The agent must be below the count given to reset(), since its span is indexed unchecked.
bool StaticBounds::gather(uint32_t agent, const b2World& world, const LayerMatrix& layers, Vec2 centre,
                          float reach, int layer) {
    Span& span = spans_[agent];
    span.begin = static_cast<uint32_t>(shapes_.size());
    QueryAdapter query([&](b2Fixture& f) {
        if (f.GetBody()->GetType() == b2_staticBody && !f.IsSensor() &&
            layers.collides(layer, FixtureTag::layerOf(f)))
            shapes_.push_back(&f);
        return true;
    });
    b2AABB box;
    box.lowerBound = Box2DUnits::vec(centre - Vec2{reach, reach});
    box.upperBound = Box2DUnits::vec(centre + Vec2{reach, reach});
    world.QueryAABB(&query, box);
    span.end = static_cast<uint32_t>(shapes_.size());
    return span.end != span.begin;
}

// Each shape in turn pushes the circle out along Box2D's contact normal.
Vec2 StaticBounds::clear(uint32_t agent, Vec2 centre, float radius) {
    // An agent beyond the last reset() gets an empty span, hence a zero push.
    const Span span = agent < spans_.size() ? spans_[agent] : Span{};
    b2CircleShape circle;
    circle.m_radius = Box2DUnits::length(radius);
    // Moves as the loop runs, so each shape meets the circle where the earlier ones left it.
    b2Transform at(Box2DUnits::vec(centre), b2Rot(0.0f));
    const b2Vec2 start = at.p;
    for (uint32_t i = span.begin; i < span.end; ++i) {
        const b2Fixture& f = *shapes_[i];
        b2Manifold m;
        // collide() must be asked first: for a kind it does not handle, m stays uninitialised.
        if (!collide(f, circle, at, m) || m.pointCount == 0) continue;
        b2WorldManifold touch;
        touch.Initialize(&m, f.GetBody()->GetTransform(), f.GetShape()->m_radius, at, circle.m_radius);
        // The normal points from the fixture to the circle because the fixture is passed first. A
        // separation of -0.2 with normal (0, 1) raises the circle by 0.2.
        if (touch.separations[0] < 0.0f) at.p -= touch.separations[0] * touch.normal;
    }
    // The displacement, not the new centre.
    return Box2DUnits::toWorld(at.p - start);
}

}  // namespace engine
