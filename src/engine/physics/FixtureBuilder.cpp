/*
 * Turns circles and polygons given in a collider object's local units into Box2D shapes in the
 * body's frame. Each shape ends in add(), which creates a fixture from the stored definition or
 * keeps a copy for the grid, depending on the constructor used. Polygons are first welded, hulled
 * and measured, and those too small or thin are dropped silently. The builder holds references to
 * the body, the object and the output vector, so all three must outlive it.
 */
#include "engine/physics/FixtureBuilder.h"

#include <algorithm>
#include <array>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/GameObject.h"
#include "engine/physics/Box2DUnits.h"

namespace engine {

namespace {

constexpr float kMinRadius = 1e-4f;  // world units
constexpr float kMinArea = 1e-5f;    // square Box2D units; Box2D asserts on slivers
constexpr float kWeldDistanceSquared = (0.5f * b2_linearSlop) * (0.5f * b2_linearSlop);

float cross(b2Vec2 o, b2Vec2 a, b2Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull (monotone chain) after welding points as Box2D does; returns its size.
int hullOf(std::array<b2Vec2, b2_maxPolygonVertices>& pts, int n,
           std::array<b2Vec2, b2_maxPolygonVertices * 2>& hull) {
    std::array<b2Vec2, b2_maxPolygonVertices> unique;
    int u = 0;
    for (int i = 0; i < n; ++i) {
        bool near = std::any_of(unique.begin(), unique.begin() + u, [&](b2Vec2 q) {
            return b2DistanceSquared(q, pts[i]) < kWeldDistanceSquared;
        });
        if (!near) unique[u++] = pts[i];
    }
    // At most eight points: an insertion sort, which also keeps GCC's bounds analysis quiet.
    auto before = [](b2Vec2 a, b2Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); };
    for (int i = 1; i < u; ++i)
        for (int j = i; j > 0 && before(unique[j], unique[j - 1]); --j)
            std::swap(unique[j], unique[j - 1]);
    // Lower chain, left to right. A turn of zero or less pops the middle point, which drops
    // collinear points and leaves the hull counter-clockwise.
    int k = 0;
    for (int i = 0; i < u; ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.0f)
            --k;
        hull[k++] = unique[i];
    }
    // Upper chain, back from right to left; `lower` stops it from popping the end of the lower
    // chain. The unit square's corners give (0,0), (1,0), (1,1), (0,1), (0,0), so k is 5.
    for (int i = u - 2, lower = k + 1; i >= 0; --i) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], unique[i]) <= 0.0f)
            --k;
        hull[k++] = unique[i];
    }
    // The last point repeats the first, so it is not counted: the square's 5 becomes 4. A single
    // welded point gives 0.
    return std::max(0, k - 1);
}

// Shoelace formula; positive for the counter-clockwise order that hullOf produces.
float areaOf(const b2Vec2* pts, int n) {
    float twice = 0.0f;
    for (int i = 0; i < n; ++i) {
        const b2Vec2& a = pts[i];
        const b2Vec2& b = pts[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return 0.5f * twice;
}

}  // namespace

FixtureBuilder::FixtureBuilder(b2Body& body, const GameObject& object, const b2FixtureDef& def,
                               std::vector<b2Fixture*>& out)
    : body_(body), object_(object), def_(def), fixtures_(&out) {
    Vec3 s = object.lossyScale();
    scale_ = {s.x, s.y};
}

FixtureBuilder::FixtureBuilder(b2Body& body, const GameObject& object, std::vector<GridShape>& out)
    : body_(body), object_(object), shapes_(&out) {
    Vec3 s = object.lossyScale();
    scale_ = {s.x, s.y};
}

void FixtureBuilder::add(const b2Shape& shape) {
    if (fixtures_) {
        // CreateFixture clones the shape, so the caller may pass a local one.
        def_.shape = &shape;
        fixtures_->push_back(body_.CreateFixture(&def_));
        return;
    }
    GridShape& kept = shapes_->emplace_back();
    kept.isCircle = shape.GetType() == b2Shape::e_circle;
    if (kept.isCircle)
        kept.circle = static_cast<const b2CircleShape&>(shape);
    else
        kept.polygon = static_cast<const b2PolygonShape&>(shape);
}

// Uses the body's current transform, so the body must be placed before its shapes are built.
b2Vec2 FixtureBuilder::toBody(Vec2 local) const {
    Vec3 world = object_.transformPoint(local);
    return b2MulT(body_.GetTransform(), Box2DUnits::vec({world.x, world.y}));
}

void FixtureBuilder::circle(Vec2 localCenter, float radius) {
    // Written as a negation so that a NaN radius is refused too.
    if (!(radius >= kMinRadius)) return;
    b2CircleShape shape;
    shape.m_p = toBody(localCenter);
    shape.m_radius = Box2DUnits::length(radius);
    add(shape);
}

void FixtureBuilder::polygon(const Vec2* localPoints, size_t count) {
    if (count < 3 || count > b2_maxPolygonVertices) return;
    std::array<b2Vec2, b2_maxPolygonVertices> pts;
    int n = static_cast<int>(count);
    for (int i = 0; i < n; ++i)
        pts[i] = toBody(localPoints[i]);
    std::array<b2Vec2, b2_maxPolygonVertices * 2> hull;
    int h = hullOf(pts, n, hull);
    // Welding can leave fewer than three points, and a collinear outline hulls to two.
    if (h < 3 || areaOf(hull.data(), h) < kMinArea) return;
    b2PolygonShape shape;
    shape.Set(hull.data(), h);
    add(shape);
}

}  // namespace engine
