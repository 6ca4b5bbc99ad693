/*
 * Keeps a collider's settings and tells the physics world when they change or when the collider
 * comes and goes. The setters call the world only while there is a body; before that a new value
 * is just stored and is used when the fixtures are built.
 */
#include "engine/physics/Collider.h"

#include "engine/Scene.h"
#include "engine/physics/GridShape.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider::Collider() = default;

// The run-time fields keep their defaults, so the copy never points at the source's body or
// fixtures.
Collider::Collider(const Collider& other)
    : Behaviour(other), isTrigger_(other.isTrigger_), offset_(other.offset_) {}

Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    if (body_) scene().physics().refreshTrigger(*this);
}

void Collider::setOffset(Vec2 offset) {
    if (offset_ == offset) return;
    offset_ = offset;
    shapeChanged();
}

void Collider::shapeChanged() {
    if (body_) scene().physics().rebuildCollider(*this);
}

Rigidbody2D* Collider::attachedRigidbody() const {
    // While in the world, the body chosen at enabling answers, even if the hierarchy has changed
    // since.
    if (body_) return body_->rigidbody();
    return gameObject().getComponentInParent<Rigidbody2D>();
}

void Collider::onEnable() {
    scene().physics().addCollider(*this);
}

void Collider::onDisable() {
    scene().physics().removeCollider(*this);
}

void Collider::onDestroy() {
    scene().physics().forgetCollider(*this);
}

}  // namespace engine
