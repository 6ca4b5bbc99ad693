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
    // keeps its place in it up to date. It joins `stirred` when it leaves its rest while it has
    // colliders kept at rest.
    PhysicsBody(b2Body& body, GameObject& object, Rigidbody2D* rigidbody, std::vector<PhysicsBody*>& movers,
                std::vector<PhysicsBody*>& stirred);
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
    // Moves only when game code moves it, which its sync tells.
    bool isResting() const { return enabled_ && !mayMove_ && !engineMoved_; }

    // Moved by the engine instead of Box2D: the Box2D body is static and has no fixtures, it only
    // holds the pose that the grid and the queries read; the velocity lives here.
    bool isEngineMoved() const { return engineMoved_; }
    void setEngineMoved(bool moved);
    // Dynamic under the rules of contacts: in Box2D, or moved by the engine.
    bool isDynamic() const;
    // World units and degrees per second, whoever moves the body.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // An engine-moved body's change of velocity in its next step, per second.
    void accelerate(Vec2 acceleration) { acceleration_ += acceleration; }
    // An engine-moved body's own step: forces and drags applied to the velocity as Box2D applies them,
    // then the pose advanced by it plus `push`, which is for this step only. Returns the new position;
    // place() puts the body there.
    Vec2 advance(float dt, Vec2 push, float linearDrag, float angularDrag);
    void place(Vec2 position);

    // movePosition(): the body travels to `target` during the next step.
    void setMoveTarget(Vec2 target);
    bool hasMoveTarget() const { return hasMoveTarget_; }
    void beginMove(float dt);
    void endMove();

    size_t listIndex = 0;      // place in PhysicsWorld's body list
    int childColliders = 0;    // colliders on objects below the body's own
    int seenLayer = -1;        // the object's layer at the last sync
    bool syncQueued = false;   // something on or above its object changed since the last step
    uint64_t movedStamp = 0;   // the world's step that last moved an engine-moved body
    int restingColliders = 0;  // of its colliders, those on the world's resting grid
    bool stirQueued = false;   // listed in `stirred`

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
    bool engineMoved_ = false;
    Vec2 velocity_;                 // engine-moved: world units per second
    float angularVelocity_ = 0.0f;  // engine-moved: degrees per second
    Vec2 acceleration_;
    float nextAngle_ = 0.0f;  // radians, set by advance()
    std::vector<PhysicsBody*>& movers_;
    std::vector<PhysicsBody*>& stirred_;
    size_t moverIndex_ = kNotListed;
};

}  // namespace engine
