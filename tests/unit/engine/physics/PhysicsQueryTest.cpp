/*
 * Checks the geometry that PhysicsWorld's queries see: where box, capsule and polygon colliders
 * end up under offset, rotation, scale and parenting, and what overlapCircle and raycast return.
 * Each test places colliders, runs one frame, then compares query results with positions worked
 * out by hand. Layer arguments are bit masks, with 1u << n selecting layer n.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace physics_test;

namespace {

struct Probe {
    Vec2 at;
    bool hits;
};

// Uses a circle of radius 0.01 as a near-point test. One vector serves all probes, which works
// because overlapCircle replaces its contents instead of appending; otherwise a hit would make
// later misses look like hits.
void expectProbes(Scene& scene, const std::vector<Probe>& probes) {
    std::vector<Collider*> found;
    for (const Probe& p : probes) {
        scene.physics().overlapCircle(p.at, 0.01f, PhysicsWorld::kAllLayers, found);
        EXPECT_EQ(!found.empty(), p.hits) << "at " << p.at.x << "," << p.at.y;
    }
}

}  // namespace

TEST(PhysicsQuery, ShapesSitWhereDrawnWithOffsetRotationAndScale) {
    Scene scene;
    GameObject* box = makeObject(scene, "box", {0, 0});
    box->setLocalRotation(90);
    box->setLocalScale({2, 1, 1});
    auto* b = box->addComponent<BoxCollider2D>();
    // The box runs from 0 to 1 along local x, so 0 to 2 in world y after scale and rotation; its
    // height becomes world x from -0.25 to 0.25. The probes stand just inside and outside these
    // edges.
    b->setSize({1, 0.5f});
    b->setOffset({0.5f, 0});  // local +x, which the rotation turns to world +y, doubled by the scale

    GameObject* capsule = makeObject(scene, "capsule", {10, 0});
    // With radius 0.5 the cap centres lie at y = 1 and -1. The probe at (10.45, 1.45) is about
    // 0.64 from the upper one, hence a miss.
    capsule->addComponent<CapsuleCollider2D>()->setSize({1, 3});

    GameObject* flat = makeObject(scene, "flat", {20, 0});
    auto* h = flat->addComponent<CapsuleCollider2D>();
    h->setSize({3, 1});
    h->setDirection(CapsuleDirection::Horizontal);
    scene.frame(0.02f);

    expectProbes(scene, {
                            {{0, 1.9f}, true},
                            {{0, 0.1f}, true},
                            {{0.2f, 1}, true},
                            {{0, 2.1f}, false},
                            {{0, -0.1f}, false},
                            {{0.3f, 1}, false},
                            // vertical capsule: round ends reach 1.5, the corners of its box do not
                            {{10, 1.45f}, true},
                            {{10.45f, 0}, true},
                            {{10.45f, 1.45f}, false},
                            {{20, 0.45f}, true},
                            {{21.45f, 0}, true},
                            {{21.45f, 0.45f}, false},
                        });
}

TEST(PhysicsQuery, ConcavePolygonIsSplitButReportsAsOneCollider) {
    Scene scene;
    GameObject* parent = makeObject(scene, "parent", {5, 5});
    parent->setLocalRotation(180);
    GameObject* wall = makeObject(scene, "wall", {5, 5}, parent);
    auto* poly = wall->addComponent<PolygonCollider2D>();
    // An L of 12 points: too many for one Box2D polygon, and concave.
    poly->setPoints(
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 2}, {1, 3}, {0, 3}, {0, 2}, {0, 1}, {0, 0.5f}});
    scene.frame(0.02f);

    // Rotated half a turn about (5, 5): local (x, y) lands on (5 - x, 5 - y).
    expectProbes(scene, {{{4.5f, 4.5f}, true}, {{2.2f, 4.5f}, true}, {{4.5f, 2.2f}, true}, {{3, 3}, false}});
    // The circle covers the whole L, so each convex piece is hit, yet the collider is listed once.
    std::vector<Collider*> found;
    scene.physics().overlapCircle({4.5f, 4.5f}, 3.0f, PhysicsWorld::kAllLayers, found);
    EXPECT_EQ(found.size(), 1u);

    // The outline comes back with its 12 points in the given order, not the split pieces; point 3,
    // local (3, 0), lands on (2, 5).
    std::vector<Vec2> world = poly->worldPoints();
    ASSERT_EQ(world.size(), 12u);
    EXPECT_NEAR(world[3].x, 2, 1e-4f);
    EXPECT_NEAR(world[3].y, 5, 1e-4f);
}

TEST(PhysicsQuery, OverlapCircleFiltersByLayerAndExactShape) {
    Scene scene;
    struct Spot {
        const char* name;
        Vec2 at;
        int layer;
    };
    // Reach is 1.2 + 0.3 = 1.5: `near` at distance 1 is inside, `corner` at about 1.70 is not.
    for (Spot s : {Spot{"near", {1, 0}, 3}, Spot{"far", {3, 0}, 3}, Spot{"corner", {1.2f, 1.2f}, 3},
                   Spot{"other", {0, 1}, 4}}) {
        GameObject* o = makeObject(scene, s.name, s.at);
        o->setLayer(s.layer);
        addCircle(o, 0.3f, true);
    }
    scene.frame(0.02f);
    std::vector<Collider*> found;
    // `corner` lies inside the circle's bounding box but outside the circle itself.
    scene.physics().overlapCircle({0, 0}, 1.2f, 1u << 3, found);
    EXPECT_EQ(namesOf(found), std::vector<std::string>{"near"});
    scene.physics().overlapCircle({0, 0}, 1.2f, (1u << 3) | (1u << 4), found);
    EXPECT_EQ(found.size(), 2u);
}

TEST(PhysicsQuery, RaycastFindsTheClosestColliderOnTheMaskedLayers) {
    Scene scene;
    for (int i = 1; i <= 3; ++i) {
        GameObject* o = makeObject(scene, "at" + std::to_string(i), {float(i) * 2, 0});
        o->setLayer(i);
        o->addComponent<BoxCollider2D>();
    }
    scene.frame(0.02f);
    RaycastHit hit;
    ASSERT_TRUE(scene.physics().raycast({0, 0}, {1, 0}, 10, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "at1");
    EXPECT_NEAR(hit.distance, 1.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    ASSERT_TRUE(scene.physics().raycast({0, 0}, {1, 0}, 10, 1u << 3, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "at3");
    // The layer 2 box has its near face at 4 - 0.5 = 3.5, beyond the ray length of 3.
    EXPECT_FALSE(scene.physics().raycast({0, 0}, {1, 0}, 3, 1u << 2, hit)) << "out of reach";
    EXPECT_FALSE(scene.physics().raycast({0, 0}, {0, 0}, 10, PhysicsWorld::kAllLayers, hit));
}
