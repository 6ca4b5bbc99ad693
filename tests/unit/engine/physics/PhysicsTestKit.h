/*
 * Gives the physics tests their shared scene builders and two probe behaviours. The make and add
 * helpers build objects and return raw pointers for further setup, after which a test runs frames
 * and reads what ContactRecorder gathered through the engine's callbacks. Pusher acts in the other
 * direction, feeding a force into the simulation at each physics step.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace engine;

// Counts every contact callback its object hears, and who the other side was.
class ContactRecorder final : public BehaviourOf<ContactRecorder> {
public:
    int triggerEnter = 0;
    int triggerStay = 0;
    int triggerExit = 0;
    int collisionEnter = 0;
    int collisionStay = 0;
    int collisionExit = 0;
    std::vector<std::string> others;  // names of the other colliders' objects, in order heard

    // Equals others.size(), since each callback goes through hear().
    int total() const {
        return triggerEnter + triggerStay + triggerExit + collisionEnter + collisionStay + collisionExit;
    }
    void onTriggerEnter(Collider& o) override { hear(triggerEnter, o); }
    void onTriggerStay(Collider& o) override { hear(triggerStay, o); }
    void onTriggerExit(Collider& o) override { hear(triggerExit, o); }
    void onCollisionEnter(Collider& o) override { hear(collisionEnter, o); }
    void onCollisionStay(Collider& o) override { hear(collisionStay, o); }
    void onCollisionExit(Collider& o) override { hear(collisionExit, o); }

private:
    // The counter is passed by reference, so one routine serves six callbacks. The name is stored
    // as a string, which stays readable after the other object is destroyed.
    void hear(int& counter, Collider& other) {
        ++counter;
        others.push_back(other.gameObject().name());
    }
};

// Pushes its body with a constant force every step.
class Pusher final : public BehaviourOf<Pusher> {
public:
    Vec2 force;
    // Needs a Rigidbody2D on the same object; the lookup result is used unchecked.
    void physicsStep() override { gameObject().getComponent<Rigidbody2D>()->addForce(force); }
};

inline GameObject* makeObject(Scene& scene, const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* o = scene.createObject(name, parent);
    // Set after parenting, so `at` is a world position even for a child.
    o->setPosition(at);
    return o;
}

inline CircleCollider2D* addCircle(GameObject* o, float radius, bool trigger) {
    auto* c = o->addComponent<CircleCollider2D>();
    c->setRadius(radius);
    c->setTrigger(trigger);
    return c;
}

inline Rigidbody2D* addBody(GameObject* o, BodyType type = BodyType::Dynamic) {
    auto* rb = o->addComponent<Rigidbody2D>();
    rb->setBodyType(type);
    return rb;
}

inline std::vector<std::string> namesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* c : colliders)
        names.push_back(c->gameObject().name());
    return names;
}

}  // namespace physics_test
