#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/CrowdSolver.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/ShapeGrid.h"
#include "engine/physics/StaticBounds.h"

class b2Body;
class b2Shape;
class b2World;
struct b2Transform;

namespace engine {

class Collider;
class ContactTracker;
class CrowdAgent2D;
class GameObject;
class LayerMatrix;
class PhysicsBody;
class Rigidbody2D;
class Scene;
struct GridShape;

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
    // Triggers on a grid layer have no Box2D fixtures: a uniform grid finds their overlaps with the
    // shapes of the layers they meet, once each step before the Box2D step, and they report the same
    // callbacks, queries included. Pays where thousands of triggers move or lie about and only a few
    // shapes ask about them. Solid colliders on the layer stay in Box2D.
    void setLayerOnGrid(int layer, bool onGrid);
    bool isLayerOnGrid(int layer) const;
    // Dynamic bodies on such a layer leave Box2D: the world moves them itself (their velocity, forces
    // and drags, a crowd agent's push, kept out of the static solid shapes their layer meets), and all
    // their colliders, solid ones too, live on the grid, where the Box2D shapes that meet them find
    // their contacts under the same rules. To game code they are dynamic bodies as before. Pays where
    // thousands of walkers or projectiles would each be an island of Box2D's solver.
    void setLayerMovedByEngine(int layer, bool moved);
    bool isLayerMovedByEngine(int layer) const;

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
    // Bodies synced from their objects at the last step (those game code changed), and bodies that may
    // move by themselves, which each step writes back.
    size_t syncedBodyCount() const { return syncedBodies_; }
    size_t moverCount() const { return movers_.size(); }
    // Agents in the crowd, and their pairs within reach at the last step.
    size_t agentCount() const { return agents_.size(); }
    size_t crowdPairCount() const { return solver_.pairCount(); }
    // Triggers on the grid, and their pairs touching as of the last step.
    size_t gridTriggerCount() const { return gridColliders_.size() + restingColliders_.size(); }
    // Of them, those whose shapes lie on the grid kept between steps.
    size_t restingGridCount() const { return restingColliders_.size(); }
    size_t gridPairCount() const { return gridPairs_.size(); }
    // Bodies the world moves itself (setLayerMovedByEngine).
    size_t engineMovedCount() const;

    // Called by GameObject when the transform, parent or layer of an object with bodies or colliders
    // on or below it changed, and when such an object goes.
    void noteChange(GameObject& object);
    void forgetChange(GameObject& object);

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
    void syncChanged();
    void queueBodiesOf(GameObject& object);
    void queueSync(PhysicsBody& body);
    void syncToObjects();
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
    void applyEngineMotion(PhysicsBody& body);
    void moveEngineBodies(float dt);

    // The grid (PhysicsWorldGrid.cpp).
    struct GridEntry {
        Collider* collider;
        const GridShape* shape;
        const b2Body* body;
        uint32_t slot;
        int layer;
        bool dynamic;
    };
    struct GridPair {
        uint64_t key;  // the two slots, lower first
        uint32_t generationA;
        uint32_t generationB;
    };
    bool wantsGrid(const Collider& c) const;
    bool meetsGrid(int layer) const;
    uint32_t layersOnGrid() const { return gridLayers_ | movedLayers_ | heldLayers_; }
    void noteGridLayer(int layer);
    void relistQueriers();
    void dropShapes(Collider& c, b2Body* fixturesOn);
    void listShapes(Collider& c);
    void unlistShapes(Collider& c);
    void relistQuerier(Collider& c);
    static bool isListed(const Collider& c);
    static bool mayRest(const Collider& c);
    void wake(Collider& c);
    void settle();
    void buildGrid();
    void findGridContacts();
    void testGridPair(uint32_t slot, int layer, const b2Body& body, bool dynamic, const b2Shape& shape,
                      int child, const GridEntry& e);
    template <class Fn>
    void queryGrids(const ShapeGrid::Box& box, Fn&& fn) const;
    void reportGridPairs();
    void overlapGrid(Vec2 center, float radius, uint32_t layerMask, uint32_t stamp,
                     std::vector<Collider*>& out);
    void raycastGrid(Vec2 origin, Vec2 end, float distance, uint32_t layerMask, RaycastHit& hit);

    // Declared before the world, which refers to them and must go first.
    std::unique_ptr<ContactTracker> tracker_;
    std::unique_ptr<LayerMatrix> layers_;
    std::unique_ptr<b2World> world_;
    std::vector<PhysicsBody*> movers_;   // bodies that may move by themselves; outlives the bodies
    std::vector<PhysicsBody*> stirred_;  // bodies with resting colliders that left their rest
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    std::vector<GameObject*> changed_;  // objects whose change the next step looks at
    std::vector<PhysicsBody*> toSync_;  // bodies the next step syncs from their objects
    size_t syncedBodies_ = 0;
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
    StaticBounds bounds_;                    // what holds the engine-moved ones
    uint32_t gridLayers_ = 0;                // bit per layer whose triggers live on the grid
    uint32_t movedLayers_ = 0;               // bit per layer whose dynamic bodies the world moves
    uint32_t heldLayers_ = 0;                // other layers of colliders on engine-moved bodies
    uint64_t motionStamp_ = 0;               // this step's, for the bodies moveEngineBodies moved
    std::vector<Collider*> gridColliders_;   // those triggers, but for the resting ones
    std::vector<Collider*> queriers_;        // colliders in Box2D on layers that meet a grid layer
    ShapeGrid grid_;
    std::vector<GridEntry> entries_;  // by grid entry
    bool gridFresh_ = false;          // entries_ match the shapes where they are now
    // Shapes of colliders on bodies at rest lie still until game code moves them: their grid is kept
    // between steps. One that goes leaves its entries blank; a new one waits on the grid rebuilt
    // each step until enough of them wait or enough blanks pile up.
    std::vector<Collider*> restingColliders_;
    ShapeGrid restingGrid_;
    std::vector<GridEntry> restingEntries_;  // a blank one has no collider
    size_t restingBlanks_ = 0;
    size_t waiting_ = 0;               // colliders that may rest, on the step's grid at its last build
    std::vector<GridPair> gridPairs_;  // touching as of the last step, sorted
    std::vector<GridPair> nextPairs_;
};

}  // namespace engine
