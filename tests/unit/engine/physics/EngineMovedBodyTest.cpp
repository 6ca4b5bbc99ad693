#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestKit.h"
#include "engine/physics/CrowdAgent2D.h"

using namespace physics_test;

namespace {

constexpr float kStep = 0.02f;
constexpr int kMoved = 3;  // the layer whose dynamic bodies the world moves itself
constexpr int kOther = 4;  // meets it

// Each step: sets a velocity, or pushes with a force, or once an impulse.
class Driver final : public BehaviourOf<Driver> {
public:
    Vec2 velocity;
    Vec2 force;
    Vec2 impulse;
    void physicsStep() override {
        Rigidbody2D* rb = gameObject().getComponent<Rigidbody2D>();
        if (velocity != Vec2{}) rb->setVelocity(velocity);
        if (force != Vec2{}) rb->addForce(force);
        if (impulse != Vec2{}) rb->addImpulse(impulse);
        impulse = {};
    }
};

struct World {
    Scene scene;

    explicit World(bool moved) { scene.physics().setLayerMovedByEngine(kMoved, moved); }
    GameObject* add(const std::string& name, Vec2 at, int layer) {
        GameObject* o = makeObject(scene, name, at);
        o->setLayer(layer);
        return o;
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i)
            scene.frame(kStep);
    }
};

}  // namespace

// Alone, a body the world moves itself goes where Box2D would have taken it.
TEST(EngineMovedBody, MovesAsBox2DWouldByVelocityForceImpulseAndDrag) {
    struct Case {
        const char* name;
        std::function<void(Driver&, Rigidbody2D&)> set;
    };
    const std::vector<Case> cases = {
        {"a steady velocity",
         [](Driver& d, Rigidbody2D&) {
             d.velocity = {3.0f, -1.0f};
         }},
        {"a force each step on 2 kg",
         [](Driver& d, Rigidbody2D& rb) {
             d.force = {4.0f, 2.0f};
             rb.setMass(2.0f);
         }},
        {"one impulse with drag",
         [](Driver& d, Rigidbody2D& rb) {
             d.impulse = {5.0f, 0.0f};
             rb.setLinearDrag(1.5f);
         }},
    };
    for (const Case& c : cases) {
        Vec2 at[2];
        Vec2 velocity[2];
        for (int moved = 0; moved < 2; ++moved) {
            World w(moved == 1);
            GameObject* o = w.add("walker", {1, 1}, kMoved);
            Rigidbody2D* rb = addBody(o);
            addCircle(o, 0.3f, false);
            c.set(*o->addComponent<Driver>(), *rb);
            w.run(25);
            EXPECT_EQ(w.scene.physics().engineMovedCount(), static_cast<size_t>(moved)) << c.name;
            at[moved] = o->position().xy();
            velocity[moved] = rb->velocity();
        }
        EXPECT_GT((at[0] - Vec2{1, 1}).length(), 0.25f) << c.name;
        EXPECT_NEAR(at[1].x, at[0].x, 1e-4f) << c.name;
        EXPECT_NEAR(at[1].y, at[0].y, 1e-4f) << c.name;
        EXPECT_NEAR(velocity[1].x, velocity[0].x, 1e-4f) << c.name;
        EXPECT_NEAR(velocity[1].y, velocity[0].y, 1e-4f) << c.name;
    }
}

// Its solid and trigger shapes meet Box2D's shapes through the grid: the same callbacks on both sides,
// enter, stays and exit, while it walks through a body it would have bounced off in Box2D.
TEST(EngineMovedBody, MeetsBox2DShapesThroughTheGridWithTheirCallbacks) {
    World w(true);
    w.scene.physics().setLayerCollision(kOther, kOther, false);
    GameObject* walker = w.add("walker", {0, 0}, kMoved);
    addBody(walker);
    addCircle(walker, 0.3f, false);
    walker->addComponent<Driver>()->velocity = {5.0f, 0.0f};
    auto* walkerHeard = walker->addComponent<ContactRecorder>();
    GameObject* hero = w.add("hero", {2, 0}, kOther);
    addBody(hero, BodyType::Kinematic);
    addCircle(hero, 0.3f, false);
    auto* heroHeard = hero->addComponent<ContactRecorder>();
    GameObject* shot = w.add("shot", {2, 0.1f}, kOther);
    addBody(shot);
    addCircle(shot, 0.1f, true);
    auto* shotHeard = shot->addComponent<ContactRecorder>();

    w.run(40);  // 4 units: in, through and out of both
    EXPECT_EQ(w.scene.physics().contactCount(), 0u) << "no Box2D contact at all";
    EXPECT_NEAR(walker->position().x, 4.0f, 1e-3f) << "nothing in Box2D held it";
    EXPECT_EQ(walkerHeard->collisionEnter, 1);
    EXPECT_GT(walkerHeard->collisionStay, 2);
    EXPECT_EQ(walkerHeard->collisionExit, 1);
    EXPECT_EQ(heroHeard->collisionEnter, 1);
    EXPECT_EQ(heroHeard->collisionStay, walkerHeard->collisionStay);
    EXPECT_EQ(heroHeard->collisionExit, 1);
    EXPECT_EQ(walkerHeard->triggerEnter, 1);
    EXPECT_EQ(walkerHeard->triggerExit, 1);
    EXPECT_EQ(shotHeard->triggerEnter, 1);
    EXPECT_EQ(shotHeard->triggerExit, 1);
    EXPECT_EQ(shotHeard->collisionEnter, 0);

    std::vector<Collider*> found;
    w.scene.physics().overlapCircle(walker->position().xy(), 0.1f, PhysicsWorld::kAllLayers, found);
    EXPECT_EQ(namesOf(found), (std::vector<std::string>{"walker"})) << "queries find it on the grid";
}

// A crowd agent the world moves is held by the static solid shapes its layer meets (the arena's rim),
// not by those of layers it does not meet; and off the layer it is a Box2D body with its velocity.
TEST(EngineMovedBody, AnAgentIsHeldByStaticSolidsItsLayerMeets) {
    World w(true);
    w.scene.physics().setLayerCollision(kMoved, kMoved + 2, false);
    GameObject* rim = w.add("rim", {3, 0}, kOther);
    rim->addComponent<BoxCollider2D>()->setSize({1.0f, 10.0f});
    GameObject* aside = w.add("aside", {-3, 0}, kMoved + 2);
    aside->addComponent<BoxCollider2D>()->setSize({1.0f, 10.0f});
    Vec2 velocities[] = {{5, 0}, {-5, 0}};
    GameObject* walkers[2];
    for (int i = 0; i < 2; ++i) {
        walkers[i] = w.add("walker", {0, static_cast<float>(i)}, kMoved);
        addBody(walkers[i]);
        addCircle(walkers[i], 0.3f, false);
        walkers[i]->addComponent<CrowdAgent2D>()->setRadius(0.3f);
        walkers[i]->addComponent<Driver>()->velocity = velocities[i];
    }
    w.run(50);
    EXPECT_NEAR(walkers[0]->position().x, 3.0f - 0.5f - 0.3f, 0.02f) << "stopped at the rim's face";
    EXPECT_LT(walkers[1]->position().x, -4.0f) << "through a layer it does not meet";

    w.scene.physics().setLayerMovedByEngine(kMoved, false);
    EXPECT_EQ(w.scene.physics().engineMovedCount(), 0u);
    EXPECT_EQ(walkers[1]->getComponent<Rigidbody2D>()->velocity(), (Vec2{-5, 0}));
    const float before = walkers[1]->position().x;
    w.run(1);
    EXPECT_NEAR(walkers[1]->position().x, before - 0.1f, 1e-4f) << "Box2D moves it on";
}

// A crowd pressing on the rim settles against it: the passes hold each agent off the wall and off the
// others at once, so none ends inside the wall or pressed into a neighbour.
TEST(EngineMovedBody, ACrowdPressingOnTheRimSettlesAgainstIt) {
    World w(true);
    GameObject* rim = w.add("rim", {5.5f, 0}, kOther);
    rim->addComponent<BoxCollider2D>()->setSize({1.0f, 20.0f});
    constexpr float kRadius = 0.3f;
    std::vector<GameObject*> crowd;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 6; ++column) {
            GameObject* o = w.add("walker", {column * 0.7f, row * 0.7f - 1.4f}, kMoved);
            addBody(o);
            addCircle(o, kRadius, false);
            o->addComponent<CrowdAgent2D>()->setRadius(kRadius);
            o->addComponent<Driver>()->velocity = {3.0f, 0.0f};
            crowd.push_back(o);
        }
    w.run(150);
    float deepest = 0.0f;
    float rightmost = -1e9f;
    for (size_t i = 0; i < crowd.size(); ++i) {
        const Vec2 a = crowd[i]->position().xy();
        rightmost = std::max(rightmost, a.x);
        for (size_t j = i + 1; j < crowd.size(); ++j)
            deepest = std::max(deepest, 2.0f * kRadius - (crowd[j]->position().xy() - a).length());
    }
    EXPECT_LE(rightmost, 5.0f - kRadius + 0.01f) << "inside the rim";
    EXPECT_GT(rightmost, 5.0f - kRadius - 0.05f) << "the front rests on it";
    // Held only after the passes, the front would be shoved back into its neighbours (12 % of reach).
    EXPECT_LT(deepest, 0.05f * 2.0f * kRadius) << "pressed into one another against it";
}
