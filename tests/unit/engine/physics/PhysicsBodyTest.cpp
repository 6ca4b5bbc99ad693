/*
 * Checks how Rigidbody2D and its colliders keep step with the scene's transforms, in both
 * directions. Most tests build a few objects, run a frame or load the scene so that bodies exist,
 * change something and run further frames before they read results. Results are read from the
 * transforms, from the body itself, from recorded contacts, or through a small overlap query that
 * shows where the shapes really are. The last test also counts the bodies a step visits.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace physics_test;

namespace {

// Every frame here lasts this long, and the expected distances and speeds below are worked out
// from it.
constexpr float kStep = 0.02f;

// Whether a tiny overlapCircle probe finds anything: it reads the shapes Box2D really holds.
bool probeHits(Scene& scene, Vec2 at) {
    std::vector<Collider*> found;
    // The probe is tiny and takes in all layers, so it answers for nearly a single point. Keep
    // other colliders away from that point, or they will answer in place of the one meant.
    scene.physics().overlapCircle(at, 0.01f, PhysicsWorld::kAllLayers, found);
    return !found.empty();
}

}  // namespace

TEST(PhysicsBody, ForceModePushAddsForceTimesStepOverMassOnce) {
    struct Case {
        float mass;
        Vec2 force;
    };
    for (Case c : {Case{1.0f, {10, 0}}, Case{2.5f, {0, -4}}, Case{0.2f, {3, 3}}}) {
        Scene scene;
        GameObject* o = makeObject(scene, "o", {0, 0});
        auto* rb = addBody(o);
        rb->setMass(c.mass);
        addCircle(o, 0.5f, false);
        o->addComponent<BoxCollider2D>()->setSize({3, 1});  // areas must not change the mass
        // A first frame without a force, so that the push acts on a body already in the world.
        scene.frame(kStep);
        rb->addForce(c.force);
        scene.frame(kStep);
        // Mass 2.5 under a force of -4 gives -4 * 0.02 / 2.5 = -0.032, and mass 0.2 under 3 gives
        // 0.3.
        Vec2 expected = c.force * (kStep / c.mass);
        EXPECT_NEAR(rb->velocity().x, expected.x, 1e-5f) << c.mass;
        EXPECT_NEAR(rb->velocity().y, expected.y, 1e-5f) << c.mass;
        scene.frame(kStep);
        EXPECT_NEAR(rb->velocity().x, expected.x, 1e-5f) << "applied once";
        // Two frames have moved the body, the one with the push and the one after it: for the
        // first case 0.2 * 0.02 * 2 = 0.008.
        EXPECT_NEAR(o->position().x, expected.x * kStep * 2, 1e-5f);
    }
}

TEST(PhysicsBody, ImpulseAndDragAct) {
    Scene scene;
    GameObject* o = makeObject(scene, "o", {0, 0});
    auto* rb = addBody(o);
    rb->setMass(2);
    addCircle(o, 0.5f, false);
    // Loading puts the body in the world without running a step, so the velocity read next is the
    // impulse's own effect: 4 / 2 = 2.
    scene.load();
    rb->addImpulse({4, 0});
    EXPECT_FLOAT_EQ(rb->velocity().x, 2.0f);
    rb->setLinearDrag(10);
    scene.frame(kStep);
    // Drag divides the velocity by one plus step times drag and does not subtract a share: 2 / 1.2
    // is about 1.667, where subtracting would give 1.6.
    EXPECT_NEAR(rb->velocity().x, 2.0f / (1.0f + kStep * 10), 1e-5f);
}

TEST(PhysicsBody, GameCodeMovesTeleportAndBodiesWriteBackUnderTransformedParents) {
    Scene scene;
    GameObject* layer = makeObject(scene, "layer", {3, -2});
    // A turned and scaled parent makes local and world values differ, so mixing them up in either
    // direction shows in the results.
    layer->setLocalRotation(30);
    layer->setLocalScale({2, 2, 1});
    GameObject* o = makeObject(scene, "o", {1, 1}, layer);
    o->setLocalPosition({o->localPosition().x, o->localPosition().y, 7});
    auto* rb = addBody(o);
    addCircle(o, 0.5f, false);
    scene.frame(kStep);
    EXPECT_NEAR(rb->position().x, 1, 1e-4f);

    // The object's own depth is passed back in, so this moves it in the plane only and the depth
    // check at the end still holds.
    o->setPosition({-4, 5, o->position().z});
    scene.frame(kStep);
    EXPECT_NEAR(rb->position().x, -4, 1e-4f);
    EXPECT_NEAR(rb->position().y, 5, 1e-4f);

    rb->setVelocity({10, 0});
    rb->setAngularVelocity(90);
    for (int i = 0; i < 5; ++i)
        scene.frame(kStep);
    // Five frames at 10 units a second cover 1 unit, from -4 to -3.
    EXPECT_NEAR(o->position().x, -3, 1e-3f);
    EXPECT_NEAR(o->position().y, 5, 1e-3f);
    EXPECT_NEAR(o->rotation(), rb->rotation(), 1e-3f);
    // The body starts at the parent's 30 degrees and turns 90 * 0.1 = 9 more.
    EXPECT_NEAR(rb->rotation(), 30 + 9, 0.05f);
    EXPECT_FLOAT_EQ(o->localPosition().z, 7) << "depth is the game's, not the body's";
}

// The sync skips bodies whose object and ancestors kept their transforms; every kind of change must
// still reach the body.
TEST(PhysicsBody, StillBodiesFollowEveryChangeAboveThem) {
    Scene scene;
    GameObject* world = makeObject(scene, "world", {0, 0});
    GameObject* layer = makeObject(scene, "layer", {0, 0}, world);
    GameObject* other = makeObject(scene, "other", {10, 0}, world);
    GameObject* item = makeObject(scene, "item", {1, 0}, layer);
    addBody(item, BodyType::Kinematic);
    addCircle(item, 0.2f, true);
    scene.frame(kStep);
    // Shows that the probe finds the item before anything changes; if it did not, the checks below
    // would say nothing about the sync.
    ASSERT_TRUE(probeHits(scene, {1, 0}));

    struct Change {
        const char* what;
        std::function<void()> make;
        Vec2 expected;
    };
    // The changes build on one another, so their order matters. With the world at (0, 3), turning
    // the layer by 90 degrees brings the item's local (1, 0) to (0, 4). Under "other" at local
    // (10, 0) the same local place becomes (11, 3), and moving that parent to 20 gives (21, 3).
    const std::vector<Change> changes = {
        {"grandparent moved",
         [&] {
             world->setLocalPosition({0, 3, 0});
         },
         {1, 3}},
        {"parent turned", [&] { layer->setLocalRotation(90); }, {0, 4}},
        {"reparented, keeping the local place", [&] { item->setParent(other); }, {11, 3}},
        {"new parent moved",
         [&] {
             other->setLocalPosition({20, 0, 0});
         },
         {21, 3}},
    };
    for (const Change& c : changes) {
        c.make();
        scene.frame(kStep);
        EXPECT_TRUE(probeHits(scene, c.expected)) << c.what;
    }
    scene.frame(kStep);
    EXPECT_TRUE(probeHits(scene, {21, 3})) << "an unchanged frame keeps the body where it is";
}

TEST(PhysicsBody, FrozenRotationAndStaticBodiesStayPut) {
    Scene scene;
    GameObject* o = makeObject(scene, "o", {0, 0});
    auto* rb = addBody(o);
    rb->setFreezeRotation(true);
    addCircle(o, 0.5f, false);
    GameObject* s = makeObject(scene, "s", {5, 0});
    auto* fixed = addBody(s, BodyType::Static);
    addCircle(s, 0.5f, false);
    scene.load();
    // Left free, five frames would turn this body by 9 degrees and carry the static one by 0.3.
    rb->setAngularVelocity(90);
    fixed->setVelocity({3, 0});
    for (int i = 0; i < 5; ++i)
        scene.frame(kStep);
    EXPECT_FLOAT_EQ(o->rotation(), 0);
    EXPECT_FLOAT_EQ(s->position().x, 5);
}

TEST(PhysicsBody, KinematicBodiesMoveByTheirVelocityUntilStopped) {
    Scene scene;
    GameObject* o = makeObject(scene, "o", {0, 0});
    auto* rb = addBody(o, BodyType::Kinematic);
    addCircle(o, 0.5f, true);
    scene.frame(kStep);
    rb->setVelocity({2, 0});
    for (int i = 0; i < 5; ++i)
        scene.frame(kStep);
    EXPECT_NEAR(o->position().x, 0.2f, 1e-5f);
    // Stopped for a frame first, so that the placement below meets a resting body and not one
    // still carried by its velocity.
    rb->setVelocity({});
    scene.frame(kStep);
    o->setPosition({-1, 0});  // game code may place a resting body
    scene.frame(kStep);
    EXPECT_NEAR(rb->position().x, -1, 1e-5f);
    EXPECT_NEAR(o->position().x, -1, 1e-5f);
}

TEST(PhysicsBody, MovePositionArrivesInOneStepAndKeepsVelocity) {
    // The short move sweeps; the long one is more than Box2D lets a body travel in a step.
    for (Vec2 target : {Vec2{0.5f, 0.3f}, Vec2{10, 20}}) {
        Scene scene;
        GameObject* o = makeObject(scene, "o", {0, 0});
        auto* rb = addBody(o, BodyType::Kinematic);
        addCircle(o, 0.5f, true);
        scene.load();
        rb->setVelocity({0, -1});
        rb->movePosition(target);
        scene.frame(kStep);
        EXPECT_NEAR(o->position().x, target.x, 1e-4f);
        EXPECT_NEAR(o->position().y, target.y, 1e-4f);
        // The velocity is kept but adds nothing during the move: a further 0.02 downwards would
        // break the tolerance on y above.
        EXPECT_FLOAT_EQ(rb->velocity().y, -1);
    }
}

TEST(PhysicsBody, TweenedKinematicSensorMeetsASleepingDynamicBody) {
    Scene scene;
    GameObject* hero = makeObject(scene, "hero", {0, 0});
    addBody(hero);
    addCircle(hero, 0.5f, false);
    auto* heroLog = hero->addComponent<ContactRecorder>();
    GameObject* item = makeObject(scene, "item", {6, 0});
    addBody(item, BodyType::Kinematic);
    addCircle(item, 0.2f, true);
    for (int i = 0; i < 60; ++i)
        scene.frame(kStep);  // long enough for both to fall asleep
    // The circles reach 0.7 together and the item moves 0.5 a frame, so it first touches the hero
    // at x = 0.5, the last place it is put. The single enter therefore comes from that one frame,
    // on a body that had long been at rest.
    for (float x = 6; x > 0; x -= 0.5f) {
        item->setPosition({x, 0});
        scene.frame(kStep);
    }
    EXPECT_EQ(heroLog->triggerEnter, 1);
}

TEST(PhysicsBody, ChildColliderTurningAroundItsBodyHitsWhereItIsDrawn) {
    Scene scene;
    GameObject* hero = makeObject(scene, "hero", {0, 0});
    addBody(hero);
    GameObject* ring = makeObject(scene, "ring", {0, 0}, hero);
    GameObject* blade = makeObject(scene, "blade", {2, 0}, ring);
    addCircle(blade, 0.2f, true);
    // The recorder sits on the hero, two levels above the blade, because contacts of a child's
    // collider are heard on the body's object.
    auto* heroLog = hero->addComponent<ContactRecorder>();
    GameObject* target = makeObject(scene, "target", {0, 2});
    addCircle(target, 0.2f, true);

    scene.frame(kStep);
    EXPECT_TRUE(probeHits(scene, {2, 0}));
    EXPECT_EQ(heroLog->total(), 0);
    // The two circles touch within 0.4. At 70 degrees the blade is still about 0.69 from the
    // target, at 80 about 0.35, so the enter comes at 80 and the last turn must not add a second
    // one.
    for (int degrees = 10; degrees <= 90; degrees += 10) {
        ring->setLocalRotation(float(degrees));
        scene.frame(kStep);
    }
    EXPECT_EQ(heroLog->triggerEnter, 1);
    EXPECT_TRUE(probeHits(scene, {0, 2}));
    EXPECT_FALSE(probeHits(scene, {2, 0})) << "the blade's old shape is gone";

    blade->setLocalScale({3, 3, 1});
    scene.frame(kStep);
    // Scaled by 3, the blade's radius is 0.6 and reaches y = 2.6. The target ends at 2.2, so only
    // the blade can answer here.
    EXPECT_TRUE(probeHits(scene, {0, 2.5f})) << "rescaled child";
    EXPECT_EQ(heroLog->triggerEnter, 1) << "rebuilding the shape is not a new contact";
}

TEST(PhysicsBody, TemplateCopiesGetTheirOwnBodies) {
    Scene scene;
    GameObject* tpl = scene.createTemplate("enemy");
    auto* tplBody = tpl->addComponent<Rigidbody2D>();
    tplBody->setMass(3);
    tplBody->setLinearDrag(0.5f);
    auto* tplCollider = tpl->addComponent<CircleCollider2D>();
    tplCollider->setRadius(0.4f);
    tpl->addComponent<ContactRecorder>();
    scene.frame(kStep);
    EXPECT_EQ(scene.physics().bodyCount(), 0u) << "a template is outside the world";

    GameObject* a = scene.instantiate(*tpl, nullptr, Vec3{0, 0}, 0);
    GameObject* b = scene.instantiate(*tpl, nullptr, Vec3{10, 0}, 0);
    // The zone overlaps the first copy and is far from the second, so the contact counts below
    // tell the two copies apart.
    GameObject* zone = makeObject(scene, "zone", {0, 1});
    addCircle(zone, 1.0f, true);
    auto* ra = a->getComponent<Rigidbody2D>();
    auto* rb = b->getComponent<Rigidbody2D>();
    EXPECT_FLOAT_EQ(ra->mass(), 3);
    EXPECT_FLOAT_EQ(rb->linearDrag(), 0.5f);
    EXPECT_FLOAT_EQ(b->getComponent<CircleCollider2D>()->radius(), 0.4f);
    // The copied collider must find the body on its own object, not the template's, and already
    // does so before any frame has run.
    EXPECT_EQ(b->getComponent<Collider>()->attachedRigidbody(), rb);

    rb->setVelocity({0, 5});
    scene.frame(kStep);
    // Only the second copy was given a velocity; had they shared a body, the first would have
    // moved too.
    EXPECT_FLOAT_EQ(a->position().y, 0);
    EXPECT_GT(b->position().y, 0);
    EXPECT_EQ(a->getComponent<ContactRecorder>()->triggerEnter, 1);
    EXPECT_EQ(b->getComponent<ContactRecorder>()->total(), 0);
    EXPECT_FALSE(tplCollider->isInWorld());
}

TEST(PhysicsBody, ColliderFindsTheNearestBodyWhateverTheWakingOrder) {
    Scene scene;
    GameObject* o = makeObject(scene, "o", {0, 0});
    auto* early = addCircle(o, 0.5f, false);  // listed before the Rigidbody2D
    auto* rb = addBody(o);
    GameObject* child = makeObject(scene, "child", {1, 0}, o);
    auto* lone = addCircle(child, 0.2f, true);
    scene.frame(kStep);
    EXPECT_EQ(early->attachedRigidbody(), rb);
    EXPECT_EQ(lone->attachedRigidbody(), rb);
    // Both colliders hang on the one body: a child without a Rigidbody2D adds a shape to its
    // parent's body and not a body of its own.
    EXPECT_EQ(scene.physics().bodyCount(), 1u);

    // A body added later takes over the colliders beneath it.
    auto* childBody = addBody(child, BodyType::Kinematic);
    // No frame has run since the body was added, so the collider must be handed over at once.
    EXPECT_EQ(lone->attachedRigidbody(), childBody);
    EXPECT_EQ(scene.physics().bodyCount(), 2u);

    // And when a body goes alone, its colliders stay in the world on their own.
    childBody->destroy();
    scene.frame(kStep);
    scene.frame(kStep);
    EXPECT_EQ(lone->attachedRigidbody(), rb);
    rb->setVelocity({0, 10});
    scene.frame(kStep);
    // The parent's body moved 10 * 0.02 = 0.2 up, and the child's shape must have gone with it.
    EXPECT_TRUE(probeHits(scene, {1, 0.2f}));
}

// A step syncs in only the bodies whose objects game code changed (or changed above them), and
// writes back only those that may move by themselves.
TEST(PhysicsBody, StepsVisitOnlyWhatChangedOrMayMove) {
    Scene scene;
    GameObject* layer = makeObject(scene, "layer", {0, 0});
    std::vector<GameObject*> items;
    for (int i = 0; i < 50; ++i) {
        GameObject* item = makeObject(scene, "item", {float(i), 0}, layer);
        addBody(item, BodyType::Kinematic);
        addCircle(item, 0.2f, true);
        items.push_back(item);
    }
    GameObject* walker = makeObject(scene, "walker", {0, 5});
    addBody(walker);
    addCircle(walker, 0.2f, false);
    PhysicsWorld& world = scene.physics();
    scene.frame(kStep);
    // The first frame brings the new bodies in; the counts are read after a second one, in which
    // nothing has changed.
    scene.frame(kStep);
    EXPECT_EQ(world.syncedBodyCount(), 0u) << "nobody moved anything";
    EXPECT_EQ(world.moverCount(), 1u) << "only the dynamic body may move by itself";

    items[7]->setPosition({7, 3});
    // A change of layer moves nothing, yet the body has to be visited for it, which makes two
    // synced bodies with the moved item.
    items[9]->setLayer(4);
    scene.frame(kStep);
    EXPECT_EQ(world.syncedBodyCount(), 2u);
    EXPECT_TRUE(probeHits(scene, {7, 3}));

    layer->setLocalPosition({0, -1, 0});
    scene.frame(kStep);
    // All fifty items lie under the layer. The walker does not, so it is not counted.
    EXPECT_EQ(world.syncedBodyCount(), items.size()) << "a move above reaches every body below";
    EXPECT_TRUE(probeHits(scene, {20, -1}));

    items[3]->getComponent<Rigidbody2D>()->setVelocity({1, 0});
    scene.frame(kStep);
    EXPECT_EQ(world.moverCount(), 2u) << "a kinematic body with a velocity";
    EXPECT_NEAR(items[3]->position().x, 3.02f, 1e-4f);
    // A destroyed body must also leave the list of movers, which leaves the walker alone on it.
    items[3]->destroy();
    scene.frame(kStep);
    EXPECT_EQ(world.moverCount(), 1u);
}
