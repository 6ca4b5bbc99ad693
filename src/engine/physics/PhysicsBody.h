#pragma once

#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/WorldPose.h"

class b2Body;

namespace engine {

class Collider;
class GameObject;
class Rigidbody2D;

// One Box2D body and the scene object it follows: a Rigidbody2D's, or the static body of a collider
// that has no Rigidbody2D. It remembers the pose it last wrote so that only moves made by game code
// teleport the body.
class PhysicsBody {
public:
    // `movers` lists the bodies that may move by themselves, which the step writes back; this one
    // keeps its place in it up to date.
    PhysicsBody(b2Body& body, GameObject& object, Rigidbody2D* rigidbody, std::vector<PhysicsBody*>& movers);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& body() const { return *body_; }
    GameObject& object() const { return *object_; }
    Rigidbody2D* rigidbody() const { return rigidbody_; }
    std::vector<Collider*>& colliders() { return colliders_; }

    // Teleports the body if its object was moved since the body last saw it. Returns true when the
    // object's world scale changed, so the shapes must be rebuilt.
    bool syncFromObject();
    // Writes a moving body's position and rotation back to its object.
    void syncToObject();
    // Call after changing the body's type, velocity or enabled flag: they decide which bodies the
    // per-step passes may skip without touching Box2D's memory.
    void refreshMotion();
    bool isEnabled() const { return enabled_; }

    // movePosition(): the body travels to `target` during the next step.
    void setMoveTarget(Vec2 target);
    bool hasMoveTarget() const { return hasMoveTarget_; }
    void beginMove(float dt);
    void endMove();

    size_t listIndex = 0;     // place in PhysicsWorld's body list
    int childColliders = 0;   // colliders on objects below the body's own
    int seenLayer = -1;       // the object's layer at the last sync
    bool syncQueued = false;  // something on or above its object changed since the last step

private:
    void teleport(const WorldPose& pose);
    void listAsMover();
    static constexpr size_t kNotListed = static_cast<size_t>(-1);

    b2Body* body_;
    GameObject* object_;
    Rigidbody2D* rigidbody_;
    std::vector<Collider*> colliders_;
    WorldPose pose_;          // the object's pose as last seen or written
    uint64_t poseStamp_ = 0;  // poseStampOf the object when pose_ was taken
    Vec2 bodyPosition_;       // the body's transform matching pose_
    float bodyAngle_ = 0.0f;
    Vec2 moveTarget_;
    Vec2 velocityBeforeMove_;
    bool hasMoveTarget_ = false;
    bool enabled_ = false;
    bool mayMove_ = false;  // dynamic, or kinematic with a velocity: only game code moves the rest
    std::vector<PhysicsBody*>& movers_;
    size_t moverIndex_ = kNotListed;
};

}  // namespace engine
