/*
 * Keeps one Box2D body and its scene object at the same pose, in both directions. Before a step,
 * syncFromObject() carries changes of the object into the body; after it, syncToObject() writes
 * the body's travel back and records the result as already seen. beginMove() and endMove() bracket
 * the step for a body with a move target. Velocity lives in Box2D or, while the engine moves the
 * body, in this class. refreshMotion() and beginMove() end in listAsMover(), which keeps the two
 * shared lists current.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/b2_body.h>

#include "engine/GameObject.h"
#include "engine/physics/Box2DUnits.h"

namespace engine {

namespace {

constexpr float kLongestSweep = 0.9f * b2_maxTranslation;  // Box2D units per step

}  // namespace

PhysicsBody::PhysicsBody(b2Body& body, GameObject& object, Rigidbody2D* rigidbody,
                         std::vector<PhysicsBody*>& movers, std::vector<PhysicsBody*>& stirred)
    : body_(&body), object_(&object), rigidbody_(rigidbody), movers_(movers), stirred_(stirred) {
    pose_ = poseOf(object);
    poseStamp_ = poseStampOf(object);
    teleport(pose_);
    refreshMotion();
}

PhysicsBody::~PhysicsBody() {
    // With no resting colliders and the body disabled, listAsMover() can only take it out of
    // movers_, not queue a dying body in stirred_.
    restingColliders = 0;
    enabled_ = false;
    listAsMover();
}

void PhysicsBody::listAsMover() {
    // Being disabled counts as leaving rest too; stirQueued keeps the body to one entry.
    if (restingColliders > 0 && !stirQueued && !isResting()) {
        stirQueued = true;
        stirred_.push_back(this);
    }
    const bool wanted = mayMove_ && enabled_;
    if (wanted == (moverIndex_ != kNotListed)) return;
    if (wanted) {
        moverIndex_ = movers_.size();
        movers_.push_back(this);
        return;
    }
    // The last entry fills the gap: when B leaves A, B, C, D, then D moves to index 1 and its own
    // index follows. A body that is itself last writes to itself here, so its index must be
    // cleared after this.
    movers_[moverIndex_] = movers_.back();
    movers_[moverIndex_]->moverIndex_ = moverIndex_;
    movers_.pop_back();
    moverIndex_ = kNotListed;
}

void PhysicsBody::refreshMotion() {
    enabled_ = body_->IsEnabled();
    // Box2D holds these as static, so the type test below would count them as unable to move.
    if (engineMoved_) {
        mayMove_ = true;
        listAsMover();
        return;
    }
    b2BodyType type = body_->GetType();
    const b2Vec2& v = body_->GetLinearVelocity();
    bool moving = v.x != 0.0f || v.y != 0.0f || body_->GetAngularVelocity() != 0.0f;
    mayMove_ = type == b2_dynamicBody || (type == b2_kinematicBody && (moving || hasMoveTarget_));
    listAsMover();
}

void PhysicsBody::teleport(const WorldPose& pose) {
    body_->SetTransform(Box2DUnits::vec(pose.position), pose.rotation * kDegToRad);
    // A sleeping body is never tested for new contacts; a tweened sensor must be.
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    bodyPosition_ = pose.position;
    bodyAngle_ = body_->GetAngle();
}

bool PhysicsBody::syncFromObject() {
    const uint64_t stamp = poseStampOf(*object_);
    if (stamp == poseStamp_) return false;
    poseStamp_ = stamp;
    WorldPose now = poseOf(*object_);
    // A new stamp may mean only a new scale, which needs no teleport and should not wake the body.
    if (now.position != pose_.position || now.rotation != pose_.rotation) teleport(now);
    bool rescaled = now.scale != pose_.scale;
    pose_ = now;
    return rescaled;
}

void PhysicsBody::syncToObject() {
    // place() does not wake the body, so the awake flag says nothing about an engine-moved one.
    if (!mayMove_ || !enabled_ || (!engineMoved_ && !body_->IsAwake())) return;
    const Vec2 p = Box2DUnits::toWorld(body_->GetPosition());
    float angle = body_->GetAngle();
    bool moved = p != bodyPosition_;
    bool turned = angle != bodyAngle_;
    if (!moved && !turned) return;
    if (moved) {
        Vec2 local = localPositionUnder(object_->parent(), p);
        object_->setLocalPosition({local.x, local.y, object_->localPosition().z});
    }
    if (turned) object_->setRotation(angle * kRadToDeg);
    bodyPosition_ = p;
    bodyAngle_ = angle;
    // Read back through the same composition the next sync uses, so rounding never looks like a move.
    pose_ = poseOf(*object_);
    poseStamp_ = poseStampOf(*object_);
}

void PhysicsBody::setMoveTarget(Vec2 target) {
    moveTarget_ = target;
    hasMoveTarget_ = true;
}

void PhysicsBody::beginMove(float dt) {
    velocityBeforeMove_ = velocity();
    const b2Vec2 target = Box2DUnits::vec(moveTarget_);
    b2Vec2 travel = target - body_->GetPosition();
    // Box2D clamps a step's travel; longer moves jump.
    if (travel.LengthSquared() > kLongestSweep * kLongestSweep) {
        // bodyPosition_ keeps its old value, unlike in teleport(), so syncToObject() sees the jump
        // as travel and writes it to the object.
        body_->SetTransform(target, body_->GetAngle());
        setVelocity({});
    } else {
        // Needs dt above zero. A target 0.5 units away with dt 0.02 gives 25 units per second,
        // which covers 0.5 in one step.
        setVelocity(Box2DUnits::toWorld({travel.x / dt, travel.y / dt}));
    }
    body_->SetAwake(true);
    // A kinematic body at rest is not in movers_ yet; unlisted, it would travel without its object
    // following.
    mayMove_ = true;
    listAsMover();
}

void PhysicsBody::endMove() {
    // mayMove_ stays set, so the pose reached is still written back; refreshMotion() must come
    // after that.
    setVelocity(velocityBeforeMove_);
    hasMoveTarget_ = false;
}

void PhysicsBody::setEngineMoved(bool moved) {
    if (moved == engineMoved_) return;
    if (moved) {
        // Read before the caller makes the body static, because Box2D zeroes the velocities then.
        velocity_ = Box2DUnits::toWorld(body_->GetLinearVelocity());
        angularVelocity_ = body_->GetAngularVelocity() * kRadToDeg;
        acceleration_ = {};
        engineMoved_ = true;
        return;
    }
    engineMoved_ = false;
    // The caller gives the body its Box2D type back first: a static one keeps no velocity.
    body_->SetLinearVelocity(Box2DUnits::vec(velocity_));
    body_->SetAngularVelocity(angularVelocity_ * kDegToRad);
}

bool PhysicsBody::isDynamic() const {
    return engineMoved_ || body_->GetType() == b2_dynamicBody;
}

Vec2 PhysicsBody::velocity() const {
    return engineMoved_ ? velocity_ : Box2DUnits::toWorld(body_->GetLinearVelocity());
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    if (engineMoved_)
        velocity_ = velocity;
    else
        body_->SetLinearVelocity(Box2DUnits::vec(velocity));
}

float PhysicsBody::angularVelocity() const {
    return engineMoved_ ? angularVelocity_ : body_->GetAngularVelocity() * kRadToDeg;
}

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
    if (engineMoved_)
        angularVelocity_ = degreesPerSecond;
    else
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Box2D's own order: forces, then damping, then the move.
Vec2 PhysicsBody::advance(float dt, Vec2 push, float linearDrag, float angularDrag) {
    // Velocity 10, acceleration 4, drag 2 and dt 0.5 give (10 + 2) / 2 = 6. The push joins only
    // the returned position, so it does not build up over steps.
    velocity_ = (velocity_ + acceleration_ * dt) * (1.0f / (1.0f + dt * linearDrag));
    angularVelocity_ *= 1.0f / (1.0f + dt * angularDrag);
    acceleration_ = {};
    // Kept for place(), which must follow in the same step to apply the turn.
    nextAngle_ = body_->GetAngle() + angularVelocity_ * kDegToRad * dt;
    return Box2DUnits::toWorld(body_->GetPosition()) + (velocity_ + push) * dt;
}

void PhysicsBody::place(Vec2 position) {
    body_->SetTransform(Box2DUnits::vec(position), nextAngle_);
}

}  // namespace engine
