#pragma once

#include <cstddef>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Tracked.h"

namespace engine {

class Rigidbody2D;

// A circle that the physics world keeps out of the other agents' circles without Box2D: before each
// Box2D step the world pushes overlapping agents apart through their bodies' velocities, and takes
// the push back after the step, so it moves the body for that step only and leaves the velocity game
// code set. The body's Box2D shapes still meet everything else (walls, other bodies, triggers), so a
// layer pair that the crowd keeps apart can leave the layer matrix. Needs a Rigidbody2D on its object;
// switched off, the agent neither pushes nor is pushed. Sizes are in the object's local units, scaled
// by its world scale when the agent is switched on.
class CrowdAgent2D final : public BehaviourOf<CrowdAgent2D> {
public:
    static constexpr size_t kNotInCrowd = static_cast<size_t>(-1);

    CrowdAgent2D() = default;
    // Copies the settings only: the copy joins the crowd when it is switched on.
    CrowdAgent2D(const CrowdAgent2D& other);

    float radius() const { return radius_; }
    void setRadius(float radius);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // False: the agent pushes the others aside and is never pushed itself (one on a body that is not
    // dynamic never is).
    bool pushable() const { return pushable_; }
    void setPushable(bool pushable) { pushable_ = pushable; }
    bool isInCrowd() const { return crowdIndex_ != kNotInCrowd; }

    void onEnable() override;
    void onDisable() override;

private:
    friend class PhysicsWorld;

    void rejoin();

    float radius_ = 0.5f;
    Vec2 offset_;
    bool pushable_ = true;

    // Run time, owned by PhysicsWorld.
    Ref<Rigidbody2D> rigidbody_;
    size_t crowdIndex_ = kNotInCrowd;
    float worldRadius_ = 0.0f;
    Vec2 worldOffset_;
    Vec2 lastPush_;
};

}  // namespace engine
