/*
 * Holds the settings of a rigid body and passes them, along with velocities, forces and moves, to
 * the body the physics world keeps for it. Settings are stored first and reach the body only if
 * there is one, while motion calls without a body are dropped. The lifecycle hooks register,
 * switch and remove the component in the scene's world; applySettings() hands over all settings at
 * once.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>

#include "engine/Scene.h"
#include "engine/physics/Box2DUnits.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

constexpr float kMinimumMass = 1e-4f;  // kilograms

// Dynamic leaves the switch for the final return, which also catches a value outside the enum.
b2BodyType toBox2D(BodyType type) {
    switch (type) {
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
        case BodyType::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

// The settings are copied but not body_: the copy registers with the world in its own awake().
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : BehaviourOf(other),
      bodyType_(other.bodyType_),
      mass_(other.mass_),
      linearDrag_(other.linearDrag_),
      angularDrag_(other.angularDrag_),
      freezeRotation_(other.freezeRotation_) {}

Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::awake() {
    scene().physics().addRigidbody(*this);
}

void Rigidbody2D::onEnable() {
    scene().physics().enableRigidbody(*this, true);
}

void Rigidbody2D::onDisable() {
    scene().physics().enableRigidbody(*this, false);
}

void Rigidbody2D::onDestroy() {
    scene().physics().removeRigidbody(*this);
}

// Needs body_ to be set. Box2D recomputes mass from the shapes when the type or fixed rotation
// changes, so applyMass() has to follow both.
void Rigidbody2D::applySettings() {
    b2Body& b = body_->body();
    b.SetType(toBox2D(bodyType_));
    b.SetLinearDamping(linearDrag_);
    b.SetAngularDamping(angularDrag_);
    b.SetFixedRotation(freezeRotation_);
    applyMass();
    scene().physics().applyEngineMotion(*body_);
}

// Zero and negative masses are raised to the minimum, so dividing by the result is possible.
float Rigidbody2D::effectiveMass() const {
    return mass_ > kMinimumMass ? mass_ : kMinimumMass;
}

void Rigidbody2D::applyMass() {
    b2Body& b = body_->body();
    // Box2D gives mass only to dynamic bodies; mass_ is kept and applied when the type becomes
    // dynamic.
    if (b.GetType() != b2_dynamicBody) return;
    b.ResetMassData();  // shape-derived centre and inertia, rescaled below to the set mass
    b2MassData shapes;
    b.GetMassData(&shapes);
    const float mass = effectiveMass();
    b2MassData md;
    md.mass = mass;
    md.center = shapes.center;
    md.I = 0.0f;
    // Box2D gives inertia about the body's origin, but only the part about the centre of mass
    // scales with mass. For shapes of mass 2 centred at (3, 0) with inertia 20, that part is 20 -
    // 18 = 2; a set mass of 6 makes it 6, and moving back to the origin adds 54, giving 60.
    float centroidInertia = shapes.I - shapes.mass * b2Dot(shapes.center, shapes.center);
    // Without shape mass, or with rotation frozen, inertia stays 0 and torques do not turn the
    // body.
    if (shapes.mass > 0.0f && centroidInertia > 0.0f) {
        float scaled = centroidInertia * (mass / shapes.mass);
        md.I = scaled + mass * b2Dot(shapes.center, shapes.center);
    }
    b.SetMassData(&md);
}

void Rigidbody2D::setBodyType(BodyType type) {
    if (bodyType_ == type) return;
    bodyType_ = type;
    if (body_) applySettings();
}

void Rigidbody2D::setMass(float kg) {
    mass_ = kg;
    if (body_) applyMass();
}

void Rigidbody2D::setLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->body().SetLinearDamping(drag);
}

void Rigidbody2D::setAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->body().SetAngularDamping(drag);
}

void Rigidbody2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->body().SetFixedRotation(freeze);
    // SetFixedRotation() makes Box2D derive the mass from the shapes again, which would lose the
    // set mass.
    applyMass();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? body_->velocity() : Vec2{};
}

// Without a body the velocity is lost, not kept for later as the settings are.
void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (!body_) return;
    body_->setVelocity(velocity);
    body_->refreshMotion();
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->angularVelocity() : 0.0f;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    // Box2D would still turn a body with fixed rotation that is given a spin.
    if (!body_ || freezeRotation_) return;
    body_->setAngularVelocity(degreesPerSecond);
    body_->refreshMotion();
}

void Rigidbody2D::addForce(Vec2 force) {
    if (!body_) return;
    // The world integrates such a body itself, so it gets an acceleration: force 10 on mass 2 adds
    // 5.
    if (body_->isEngineMoved())
        body_->accelerate(force / effectiveMass());
    else
        body_->body().ApplyForceToCenter(Box2DUnits::vec(force), true);
}

void Rigidbody2D::addImpulse(Vec2 impulse) {
    if (!body_) return;
    // An impulse changes velocity at once: 6 on mass 3 adds 2.
    if (body_->isEngineMoved())
        body_->setVelocity(body_->velocity() + impulse / effectiveMass());
    else
        body_->body().ApplyLinearImpulseToCenter(Box2DUnits::vec(impulse), true);
}

// Without a body the object's own transform answers.
Vec2 Rigidbody2D::position() const {
    if (!body_) return gameObject().position().xy();
    return Box2DUnits::toWorld(body_->body().GetPosition());
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->body().GetAngle() * kRadToDeg : gameObject().rotation();
}

void Rigidbody2D::movePosition(Vec2 position) {
    if (body_) scene().physics().moveBody(*body_, position);
}

}  // namespace engine
