#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/CrowdSolver.h"
#include "engine/physics/RaycastHit.h"

class b2World;

namespace engine {

class Collider;
class ContactTracker;
class CrowdAgent2D;
class GameObject;
class LayerMatrix;
class PhysicsBody;
class Rigidbody2D;
class Scene;

// The scene's Box2D world (no gravity) and its crowd of CrowdAgent2D. Components join it from their
// hooks; each fixed step the scene calls step() after every behaviour's physicsStep(). Contacts are
// recorded during the Box2D step and delivered after it, so callbacks may create, destroy or switch off
// anything.
class PhysicsWorld {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Transforms in (teleports, rebuilt child shapes), the crowd's pushes, the Box2D step, the pushes
    // taken back, transforms out, then the contact callbacks. `dt` in seconds.
    void step(Scene& scene, float dt);

    // Whether objects on layers `a` and `b` (0..31) meet; everything meets by default. Pairs that do
    // not meet are never created, not merely ignored.
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    // Colliders on layers in `layerMask` whose shapes overlap the circle, triggers included, each
    // once, as of the last step. `out` is cleared first.
    void overlapCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out);
    // The closest collider on layers in `layerMask` along the ray, triggers included.
    bool raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, RaycastHit& hit);

    // Box2D contacts alive, touching or not: what the step pays for.
    size_t contactCount() const;
    // Collider pairs touching as of the last step.
    size_t touchingPairCount() const;
    size_t bodyCount() const;
    // Agents in the crowd, and their pairs within reach at the last step.
    size_t agentCount() const { return agents_.size(); }
    size_t crowdPairCount() const { return solver_.pairCount(); }

private:
    friend class Collider;
    friend class CrowdAgent2D;
    friend class Rigidbody2D;

    void addRigidbody(Rigidbody2D& rb);
    void enableRigidbody(Rigidbody2D& rb, bool enabled);
    void removeRigidbody(Rigidbody2D& rb);
    void moveBody(PhysicsBody& body, Vec2 target);
    void addCollider(Collider& c);
    void removeCollider(Collider& c);
    void forgetCollider(Collider& c);
    void rebuildCollider(Collider& c);
    void refreshTrigger(Collider& c);

    PhysicsBody* createBody(GameObject& object, Rigidbody2D* rb, bool enabled);
    PhysicsBody& bodyOf(Rigidbody2D& rb);
    void destroyBody(PhysicsBody* body);
    PhysicsBody* ownerFor(Collider& c);
    void syncBody(PhysicsBody& body);
    void buildFixtures(Collider& c);
    void destroyFixtures(Collider& c);
    void rebuildFixtures(Collider& c);
    void refilter(Collider& c);
    void refilterAll();
    void adoptOrphans();
    void addAgent(CrowdAgent2D& agent);
    void removeAgent(CrowdAgent2D& agent);
    void pushCrowdApart(float dt);
    void takeBackPushes();

    // Declared before the world, which refers to them and must go first.
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<LayerMatrix> layers_;
    std::unique_ptr<b2World> world_;
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<PhysicsBody*> moving_;  // bodies with a movePosition() target this step
    std::vector<Collider*> orphans_;    // colliders whose body went away
    std::vector<Collider*> scratch_;
    uint32_t queryStamp_ = 0;
    std::vector<CrowdAgent2D*> agents_;
    CrowdSolver solver_;
    std::vector<CrowdSolver::Agent> crowd_;  // this step's agents that have a body in the world
    std::vector<PhysicsBody*> pushed_;       // their bodies, in the same order
    std::vector<CrowdAgent2D*> pushers_;     // and the agents
    std::vector<Vec2> wanted_;               // their velocities before the push
};

}  // namespace engine
