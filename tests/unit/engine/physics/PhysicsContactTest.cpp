/*
 * Checks which contact callbacks the two sides of a collider pair hear, and in which step. Objects
 * are placed already overlapping, the scene is run in frames of 0.02 s that give one physics step
 * each, then one side is moved, disabled, deactivated or destroyed and the ContactRecorder
 * counters are read again. The first step of a new pair delivers both enter and stay, so a total
 * of 2 after one frame means no exit was heard. Small behaviours change the world from inside a
 * callback.
 */
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

using namespace physics_test;

namespace {

// A static trigger zone at the origin and a dynamic ball overlapping it.
struct ZoneAndBall {
    // Members initialise in declaration order, so the scene has to stay first: the lines below
    // pass it to makeObject.
    Scene scene;
    GameObject* zone = makeObject(scene, "zone", {0, 0});
    CircleCollider2D* zoneCollider = addCircle(zone, 1.0f, true);
    ContactRecorder* zoneLog = zone->addComponent<ContactRecorder>();
    // Spans x 0.25 to 0.75, well inside the zone's radius of 1, so the pair overlaps from the
    // first step.
    GameObject* ball = makeObject(scene, "ball", {0.5f, 0});
    Rigidbody2D* ballBody = addBody(ball);
    CircleCollider2D* ballCollider = addCircle(ball, 0.25f, false);
    ContactRecorder* ballLog = ball->addComponent<ContactRecorder>();
};

// Destroys the other side's object the first time it hears of it.
class Destroyer final : public BehaviourOf<Destroyer> {
public:
    void onCollisionStay(Collider& other) override { other.gameObject().destroy(); }
};

// Switches its own collider off in the first trigger callback it hears.
class SelfDisabler final : public BehaviourOf<SelfDisabler> {
public:
    int heard = 0;
    void onTriggerEnter(Collider&) override { hear(); }
    void onTriggerStay(Collider&) override { hear(); }

private:
    // Both callbacks land here because enter and stay come in the same step: a stay delivered
    // after the enter that disabled the collider would raise heard to 2.
    void hear() {
        ++heard;
        gameObject().getComponent<Collider>()->setEnabled(false);
    }
};

// Grows its circle a little every time it hears a trigger overlap, rebuilding the fixture mid-delivery.
class Grower final : public BehaviourOf<Grower> {
public:
    void onTriggerStay(Collider&) override {
        auto* c = gameObject().getComponent<CircleCollider2D>();
        // The radius only grows, so the overlap cannot end by geometry; an exit seen by the test
        // would come from the rebuild itself.
        c->setRadius(c->radius() + 0.01f);
    }
};

// Hears exits only, through a base class: it must count as a listener all the same.
class ExitCounter : public Behaviour {
public:
    int exits = 0;
    void onTriggerExit(Collider&) override { ++exits; }
};
// Declares no callback itself; onTriggerExit reaches it through ExitCounter, named as the base in
// the second template argument.
class InheritedListener final : public BehaviourOf<InheritedListener, ExitCounter> {};

}  // namespace

TEST(PhysicsContact, CallbacksInheritedFromABaseAreHeard) {
    ZoneAndBall w;
    auto* heir = w.zone->addComponent<InheritedListener>();
    w.scene.frame(0.02f);
    w.ball->setPosition({5, 0, 0});
    w.scene.frame(0.02f);
    w.scene.frame(0.02f);
    // zoneLog sits on the same object and overrides the callback directly, so it serves as the
    // control; the extra frame would show a repeated exit.
    EXPECT_EQ(heir->exits, 1);
    EXPECT_EQ(w.zoneLog->triggerExit, 1);
}

TEST(PhysicsContact, TriggerEntersOnceStaysEveryStepAndExitsWhenApart) {
    ZoneAndBall w;
    for (int i = 0; i < 3; ++i)
        w.scene.frame(0.02f);
    for (ContactRecorder* log : {w.zoneLog, w.ballLog}) {
        EXPECT_EQ(log->triggerEnter, 1);
        EXPECT_EQ(log->triggerStay, 3);
        EXPECT_EQ(log->triggerExit, 0);
        EXPECT_EQ(log->collisionStay, 0) << "a pair with a trigger is a trigger pair";
    }
    EXPECT_EQ(w.zoneLog->others.front(), "ball");
    EXPECT_EQ(w.ballLog->others.front(), "zone");

    w.ball->setPosition({5, 0});
    w.scene.frame(0.02f);
    w.scene.frame(0.02f);
    for (ContactRecorder* log : {w.zoneLog, w.ballLog}) {
        EXPECT_EQ(log->triggerExit, 1);
        EXPECT_EQ(log->triggerStay, 3);
    }
}

TEST(PhysicsContact, SolidCollidersReportEveryStepWhileTouchingThenExit) {
    Scene scene;
    GameObject* wall = makeObject(scene, "wall", {1, 0});
    wall->addComponent<BoxCollider2D>()->setSize({0.5f, 4});
    auto* wallLog = wall->addComponent<ContactRecorder>();
    // The right edge starts at 0.5 + 0.3 = 0.8, past the wall's left face at 1 - 0.25 = 0.75, so
    // the two touch from the first step; the push to the right then keeps them together.
    GameObject* ball = makeObject(scene, "ball", {0.5f, 0});
    addBody(ball);
    addCircle(ball, 0.3f, false);
    auto* pusher = ball->addComponent<Pusher>();
    pusher->force = {5, 0};
    auto* ballLog = ball->addComponent<ContactRecorder>();

    for (int i = 0; i < 10; ++i)
        scene.frame(0.02f);
    EXPECT_EQ(ballLog->collisionEnter, 1);
    EXPECT_EQ(ballLog->collisionStay, 10);
    EXPECT_EQ(wallLog->collisionStay, 10);
    EXPECT_EQ(ballLog->triggerStay, 0);

    pusher->force = {};
    ball->setPosition({-3, 0});
    scene.frame(0.02f);
    EXPECT_EQ(ballLog->collisionExit, 1);
    EXPECT_EQ(wallLog->collisionExit, 1);
    EXPECT_EQ(ballLog->collisionStay, 10);
}

// The collider sits on the child and the Rigidbody2D on the parent, so one overlap has two
// listeners on the hero's side. The item must still count one pair and be given the pickup's
// collider.
TEST(PhysicsContact, ChildColliderReportsToItsObjectAndToTheBodysObject) {
    Scene scene;
    GameObject* hero = makeObject(scene, "hero", {0, 0});
    addBody(hero);
    auto* heroLog = hero->addComponent<ContactRecorder>();
    GameObject* pickup = makeObject(scene, "pickup", {0, 0}, hero);
    addCircle(pickup, 1.0f, true);
    auto* pickupLog = pickup->addComponent<ContactRecorder>();
    GameObject* item = makeObject(scene, "item", {0.5f, 0.5f});
    addCircle(item, 0.2f, true);
    auto* itemLog = item->addComponent<ContactRecorder>();

    scene.frame(0.02f);
    EXPECT_EQ(pickup->getComponent<Collider>()->attachedRigidbody(), hero->getComponent<Rigidbody2D>());
    for (ContactRecorder* log : {heroLog, pickupLog}) {
        EXPECT_EQ(log->triggerEnter, 1);
        EXPECT_EQ(log->others.front(), "item");
    }
    EXPECT_EQ(itemLog->triggerEnter, 1) << "the body's object is told, not counted as a second pair";
    EXPECT_EQ(itemLog->others.front(), "pickup");
}

TEST(PhysicsContact, DisabledColliderReportsNothingUntilEnabledAgain) {
    ZoneAndBall w;
    w.zoneCollider->setEnabled(false);
    w.scene.frame(0.02f);
    w.scene.frame(0.02f);
    EXPECT_EQ(w.zoneLog->total(), 0);
    EXPECT_EQ(w.ballLog->total(), 0);

    w.zoneCollider->setEnabled(true);
    w.scene.frame(0.02f);
    EXPECT_EQ(w.zoneLog->triggerEnter, 1);
    EXPECT_EQ(w.ballLog->triggerEnter, 1);

    // Switching off mid-contact ends it without an exit, and re-enabling enters again.
    w.zoneCollider->setEnabled(false);
    w.scene.frame(0.02f);
    // 2 is the enter and stay from the enabled frame; an exit would make it 3.
    EXPECT_EQ(w.zoneLog->total(), 2);
    EXPECT_EQ(w.ballLog->total(), 2);
    w.zoneCollider->setEnabled(true);
    w.scene.frame(0.02f);
    EXPECT_EQ(w.ballLog->triggerEnter, 2);
}

TEST(PhysicsContact, DisabledSolidColliderTouchesNothing) {
    Scene scene;
    GameObject* wall = makeObject(scene, "wall", {1, 0});
    auto* wallCollider = wall->addComponent<BoxCollider2D>();
    wallCollider->setSize({0.2f, 4});
    wallCollider->setEnabled(false);
    GameObject* ball = makeObject(scene, "ball", {0, 0});
    auto* rb = addBody(ball);
    addCircle(ball, 0.2f, false);
    auto* log = ball->addComponent<ContactRecorder>();
    scene.frame(0.02f);
    rb->setVelocity({5, 0});
    for (int i = 0; i < 25; ++i)
        scene.frame(0.02f);
    // 25 steps of 0.02 s at speed 5 cover 2.5 units. A working wall would stop the centre near 0.9
    // - 0.2 = 0.7.
    EXPECT_GT(ball->position().x, 2.0f) << "went through the disabled wall";
    EXPECT_EQ(log->total(), 0);
}

TEST(PhysicsContact, ColliderSwitchedOffInsideACallbackStopsReportingAtOnce) {
    Scene scene;
    GameObject* zone = makeObject(scene, "zone", {0, 0});
    addCircle(zone, 1.0f, true);
    auto* disabler = zone->addComponent<SelfDisabler>();
    std::vector<ContactRecorder*> balls;
    for (int i = 0; i < 3; ++i) {
        // Centres at 0, 0.3 and 0.6 with radius 0.1 all lie inside the zone, and neighbours have a
        // gap of 0.1, so the zone makes the only pairs.
        GameObject* b = makeObject(scene, "ball" + std::to_string(i), {0.3f * float(i), 0});
        addBody(b);
        addCircle(b, 0.1f, false);
        balls.push_back(b->addComponent<ContactRecorder>());
    }
    scene.frame(0.02f);
    scene.frame(0.02f);
    EXPECT_EQ(disabler->heard, 1);
    int ballsTold = 0;
    for (ContactRecorder* b : balls)
        ballsTold += b->triggerEnter;
    EXPECT_LE(ballsTold, 1) << "only the pair being delivered may finish";
}

TEST(PhysicsContact, DestroyingAPartnerMidContactEndsItsCallbacks) {
    Scene scene;
    GameObject* hero = makeObject(scene, "hero", {0, 0});
    addBody(hero);
    addCircle(hero, 0.5f, false);
    auto* heroLog = hero->addComponent<ContactRecorder>();
    hero->addComponent<Destroyer>();
    GameObject* enemy = makeObject(scene, "enemy", {0.9f, 0});
    addBody(enemy);
    // Radii 0.5 + 0.5 exceed the distance 0.9, so the solid circles touch at once. The trigger
    // child at the same spot adds a second collider that must fall silent along with the enemy.
    addCircle(enemy, 0.5f, false);
    GameObject* enemyBody = makeObject(scene, "enemyBody", {0.9f, 0}, enemy);
    addCircle(enemyBody, 0.6f, true);

    // Three steps in one frame: the enemy goes at the frame's end, and is silent meanwhile.
    scene.frame(0.065f);
    int heard = heroLog->total();
    // Only a lower bound, since the trigger child may add callbacks of its own; the exact value is
    // kept to prove that later frames add none, not even an exit.
    EXPECT_GE(heard, 1);
    EXPECT_EQ(heroLog->collisionEnter, 1);
    EXPECT_EQ(heroLog->collisionStay, 1);
    for (int i = 0; i < 3; ++i)
        scene.frame(0.02f);
    EXPECT_EQ(heroLog->total(), heard);
    EXPECT_EQ(scene.root().findChild("enemy"), nullptr);
    EXPECT_EQ(scene.physics().bodyCount(), 1u);
}

TEST(PhysicsContact, DeactivatingTheBodysObjectEndsItsPairsSilently) {
    ZoneAndBall w;
    w.scene.frame(0.02f);
    w.ball->setActive(false);
    w.scene.frame(0.02f);
    EXPECT_EQ(w.zoneLog->total(), 2);
    w.ball->setActive(true);
    w.scene.frame(0.02f);
    EXPECT_EQ(w.zoneLog->triggerEnter, 2);
}

TEST(PhysicsContact, ReshapingAColliderInsideACallbackKeepsItsOtherContacts) {
    Scene scene;
    GameObject* zone = makeObject(scene, "zone", {0, 0});
    addCircle(zone, 1.0f, true);
    zone->addComponent<Grower>();
    std::vector<ContactRecorder*> balls;
    for (float x : {-0.5f, 0.5f}) {
        GameObject* b = makeObject(scene, "ball", {x, 0});
        addBody(b);
        addCircle(b, 0.1f, false);
        balls.push_back(b->addComponent<ContactRecorder>());
    }
    for (int i = 0; i < 5; ++i)
        scene.frame(0.02f);
    for (ContactRecorder* b : balls) {
        EXPECT_EQ(b->triggerEnter, 1);
        // One enter and five stays mean the rebuilt fixture was taken for the same contact, not a
        // new one.
        EXPECT_EQ(b->triggerStay, 5);
        EXPECT_EQ(b->triggerExit, 0);
    }
}
