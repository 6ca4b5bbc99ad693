#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class PhysicsBody;

enum class BodyType { Dynamic, Kinematic, Static };

// Puts its object, and the colliders on it and on children without a body of their own, under
// physics. The world has no gravity. Dynamic and kinematic bodies write their pose back to the object
// after each step; game code moving the object teleports the body. Kinematic bodies only meet dynamic
// ones: Box2D creates no contact between two bodies that are not dynamic. Disabling the component takes
// the body, with its colliders, out of the simulation. Velocities, forces and moves need the body,
// which exists from the component's awake() on. A dynamic body on a layer the world moves itself
// (PhysicsWorld::setLayerMovedByEngine) behaves the same to its callers but never enters Box2D's solver.
class Rigidbody2D final : public BehaviourOf<Rigidbody2D> {
public:
    Rigidbody2D() = default;
    // Copies the settings only: the copy creates its own body when it wakes.
    Rigidbody2D(const Rigidbody2D& other);
    ~Rigidbody2D() override;

    BodyType bodyType() const { return bodyType_; }
    void setBodyType(BodyType type);
    // Kilograms; the body weighs exactly this whatever its colliders' areas.
    float mass() const { return mass_; }
    void setMass(float kg);
    // Box2D damping, 1/seconds.
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    // World units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // Force mode: applied once at the centre of mass, so the next step adds force x step / mass to
    // the velocity.
    void addForce(Vec2 force);
    // Changes the velocity at once by impulse / mass.
    void addImpulse(Vec2 impulse);

    // The body's world position and rotation (degrees) as of the last step or teleport.
    Vec2 position() const;
    float rotation() const;
    // Travels to `position` during the next step, meeting what lies on the way.
    void movePosition(Vec2 position);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;

    void applySettings();
    void applyMass();
    float effectiveMass() const;

    BodyType bodyType_ = BodyType::Dynamic;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool freezeRotation_ = false;

    PhysicsBody* body_ = nullptr;  // owned by PhysicsWorld
    bool removed_ = false;         // onDestroy ran
};

}  // namespace engine
