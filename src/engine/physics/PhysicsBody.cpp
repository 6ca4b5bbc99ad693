#include "engine/physics/PhysicsBody.h"

#include <box2d/b2_body.h>

#include "engine/GameObject.h"

namespace engine {

namespace {

constexpr float kLongestSweep = 0.9f * b2_maxTranslation;  // world units per step

}  // namespace

PhysicsBody::PhysicsBody(b2Body& body, GameObject& object, Rigidbody2D* rigidbody)
    : body_(&body), object_(&object), rigidbody_(rigidbody) {
    pose_ = poseOf(object);
    teleport(pose_);
    refreshMotion();
}

void PhysicsBody::refreshMotion() {
    enabled_ = body_->IsEnabled();
    b2BodyType type = body_->GetType();
    const b2Vec2& v = body_->GetLinearVelocity();
    bool moving = v.x != 0.0f || v.y != 0.0f || body_->GetAngularVelocity() != 0.0f;
    mayMove_ = type == b2_dynamicBody || (type == b2_kinematicBody && (moving || hasMoveTarget_));
}

void PhysicsBody::teleport(const WorldPose& pose) {
    body_->SetTransform({pose.position.x, pose.position.y}, pose.rotation * kDegToRad);
    // A sleeping body is never tested for new contacts; a tweened sensor must be.
    if (body_->GetType() != b2_staticBody) body_->SetAwake(true);
    bodyPosition_ = pose.position;
    bodyAngle_ = body_->GetAngle();
}

bool PhysicsBody::syncFromObject() {
    WorldPose now = poseOf(*object_);
    if (now.position != pose_.position || now.rotation != pose_.rotation) teleport(now);
    bool rescaled = now.scale != pose_.scale;
    pose_ = now;
    return rescaled;
}

void PhysicsBody::syncToObject() {
    if (!mayMove_ || !enabled_ || !body_->IsAwake()) return;
    const b2Vec2& p = body_->GetPosition();
    float angle = body_->GetAngle();
    bool moved = p.x != bodyPosition_.x || p.y != bodyPosition_.y;
    bool turned = angle != bodyAngle_;
    if (!moved && !turned) return;
    if (moved) {
        Vec2 local = localPositionUnder(object_->parent(), {p.x, p.y});
        object_->setLocalPosition({local.x, local.y, object_->localPosition().z});
    }
    if (turned) object_->setRotation(angle * kRadToDeg);
    bodyPosition_ = {p.x, p.y};
    bodyAngle_ = angle;
    // Read back through the same composition the next sync uses, so rounding never looks like a move.
    pose_ = poseOf(*object_);
}

void PhysicsBody::setMoveTarget(Vec2 target) {
    moveTarget_ = target;
    hasMoveTarget_ = true;
}

void PhysicsBody::beginMove(float dt) {
    const b2Vec2& v = body_->GetLinearVelocity();
    velocityBeforeMove_ = {v.x, v.y};
    b2Vec2 travel = b2Vec2(moveTarget_.x, moveTarget_.y) - body_->GetPosition();
    // Box2D clamps a step's travel; longer moves jump.
    if (travel.LengthSquared() > kLongestSweep * kLongestSweep) {
        body_->SetTransform(b2Vec2(moveTarget_.x, moveTarget_.y), body_->GetAngle());
        body_->SetLinearVelocity({0.0f, 0.0f});
    } else {
        body_->SetLinearVelocity({travel.x / dt, travel.y / dt});
    }
    body_->SetAwake(true);
    mayMove_ = true;
}

void PhysicsBody::endMove() {
    body_->SetLinearVelocity({velocityBeforeMove_.x, velocityBeforeMove_.y});
    hasMoveTarget_ = false;
}

}  // namespace engine
