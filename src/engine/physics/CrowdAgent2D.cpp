/*
 * Keeps the agent registered with the scene's physics world while it is switched on, and
 * re-registers it when its radius or offset changes so that the world takes up the new size.
 */
#include "engine/physics/CrowdAgent2D.h"

#include "engine/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

CrowdAgent2D::CrowdAgent2D(const CrowdAgent2D& other)
    : BehaviourOf(other), radius_(other.radius_), offset_(other.offset_), pushable_(other.pushable_) {}

void CrowdAgent2D::setRadius(float radius) {
    radius_ = radius;
    rejoin();
}

void CrowdAgent2D::setOffset(Vec2 offset) {
    offset_ = offset;
    rejoin();
}

void CrowdAgent2D::onEnable() {
    scene().physics().addAgent(*this);
}

void CrowdAgent2D::onDisable() {
    scene().physics().removeAgent(*this);
}

// Outside the crowd, changed settings wait for onEnable.
void CrowdAgent2D::rejoin() {
    if (!isInCrowd()) return;
    scene().physics().removeAgent(*this);
    scene().physics().addAgent(*this);
}

}  // namespace engine
