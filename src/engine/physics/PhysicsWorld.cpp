#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "engine/GameObject.h"
#include "engine/physics/Box2DUnits.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/CrowdAgent2D.h"
#include "engine/physics/FixtureBuilder.h"
#include "engine/physics/FixtureTag.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/QueryAdapter.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr int32_t kVelocityIterations = 8;
constexpr int32_t kPositionIterations = 3;
constexpr float kDensity = 1.0f;   // only shapes the centre and inertia: the mass is set explicitly
constexpr float kGridCell = 1.0f;  // world units: about an enemy's body across
// World units past an agent's own step within which static shapes may still meet it: the crowd's
// passes may carry it a little further than its velocity and last push.
constexpr float kBoundsMargin = 0.5f;

// Lets a lambda serve as Box2D's ray callback. The returned number steers the cast: -1 ignores the
// fixture, 0 stops, and a fraction cuts the ray to that length.
template <class Fn>
class RayAdapter final : public b2RayCastCallback {
public:
    explicit RayAdapter(Fn fn) : fn_(fn) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        return fn_(*fixture, point, normal, fraction);
    }

private:
    Fn fn_;
};

// The shift is defined for layers 0..31 only. The callers here take the layer from a fixture tag,
// which is made from a filterLayer() result.
bool inMask(uint32_t layerMask, int layer) {
    return (layerMask >> layer) & 1u;
}

// Layers outside 0..31 filter as layer 0.
int filterLayer(int layer) {
    return layer >= 0 && layer < LayerMatrix::kLayerCount ? layer : 0;
}

// Box2D pairs touched proxies only at the end of a step, a step late, unless a teleport tells it to
// look at the start; a teleport on the spot does just that.
void findContactsNextStep(b2Body& body) {
    body.SetTransform(body.GetPosition(), body.GetAngle());
}

// The passes over every body wait on memory, not arithmetic: ask for the bodies a little ahead.
constexpr size_t kPrefetchDistance = 8;

// Steps by 64 bytes, so 150 bytes ask for the lines at offsets 0, 64 and 128. A prefetch is a hint
// and changes no result.
void prefetchLines(const void* at, size_t bytes) {
    const char* p = static_cast<const char*>(at);
    for (size_t off = 0; off < bytes; off += 64)
        __builtin_prefetch(p + off);
}

// Works in two stages, because the object and the b2Body are reached through the PhysicsBody. At i
// = 0 it asks for body 8 itself and for what body 4 points to; at i = 4, body 8 has had four
// rounds to arrive and its own pointers are followed.
void prefetchAhead(const std::vector<PhysicsBody*>& bodies, size_t i) {
    if (i + kPrefetchDistance < bodies.size())
        prefetchLines(bodies[i + kPrefetchDistance], sizeof(PhysicsBody));
    size_t near = i + kPrefetchDistance / 2;
    if (near >= bodies.size()) return;
    prefetchLines(&bodies[near]->object(), sizeof(GameObject));
    prefetchLines(&bodies[near]->body(), sizeof(b2Body));
}

}  // namespace

PhysicsWorld::PhysicsWorld()
    : tracker_(std::make_unique<ContactTracker>()),
      layers_(std::make_unique<LayerMatrix>()),
      world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))),
      grid_(kGridCell),
      restingGrid_(kGridCell) {
    world_->SetContactListener(tracker_.get());
    world_->SetContactFilter(layers_.get());
}

// Defined here because destroying the unique_ptr members needs their complete types, which the
// header only forward-declares.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(Scene& scene, float dt) {
    (void)scene;
    adoptOrphans();
    syncChanged();
    for (PhysicsBody* b : moving_)
        b->beginMove(dt);
    pushCrowdApart(dt);
    findGridContacts();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    moveEngineBodies(dt);
    gridFresh_ = false;
    takeBackPushes();
    for (PhysicsBody* b : moving_)
        b->endMove();
    syncToObjects();
    for (PhysicsBody* b : moving_)
        b->refreshMotion();
    moving_.clear();
    tracker_->deliver();
}

// --- syncs: only what game code changed goes in, only what may move comes out

void PhysicsWorld::noteChange(GameObject& object) {
    // Does not look for duplicates. A second entry for an object would cost another walk but no
    // second sync, since queueSync() takes a body once.
    changed_.push_back(&object);
}

void PhysicsWorld::forgetChange(GameObject& object) {
    // syncChanged() dereferences these pointers, so an object that goes away must not stay in the
    // list.
    std::erase(changed_, &object);
    object.physicsChangeNoted_ = false;
}

void PhysicsWorld::queueSync(PhysicsBody& body) {
    // The flag stands for membership in toSync_: a body reached through several changed objects is
    // queued once, and destroyBody() searches the list only when it is set.
    if (body.syncQueued) return;
    body.syncQueued = true;
    toSync_.push_back(&body);
}

// The bodies of the object and of every object below it that has any: a body follows its object's
// ancestors, and a child collider its own object.
void PhysicsWorld::queueBodiesOf(GameObject& object) {
    // Bodies and colliders are counted here through watchPhysics(), so a count of zero prunes the
    // whole subtree from the walk.
    if (object.physicsWatchers_ <= 0) return;
    for (size_t i = 0; i < object.behaviourCount(); ++i) {
        Behaviour* b = object.behaviour(i);
        if (auto* rb = dynamic_cast<Rigidbody2D*>(b); rb && rb->body_)
            queueSync(*rb->body_);
        else if (auto* c = dynamic_cast<Collider*>(b); c && c->body_)
            queueSync(*c->body_);
    }
    for (GameObject* child : object.children())
        queueBodiesOf(*child);
}

void PhysicsWorld::syncChanged() {
    // By index: a sync may rebuild shapes, which notes nothing, but keep the walk safe all the same.
    for (size_t i = 0; i < changed_.size(); ++i) {
        changed_[i]->physicsChangeNoted_ = false;
        queueBodiesOf(*changed_[i]);
    }
    changed_.clear();
    syncedBodies_ = toSync_.size();
    for (size_t i = 0; i < toSync_.size(); ++i) {
        PhysicsBody& b = *toSync_[i];
        b.syncQueued = false;
        // A disabled body leaves the queue without a sync; enableRigidbody() syncs it when it is
        // switched on.
        if (b.isEnabled()) syncBody(b);
    }
    toSync_.clear();
}

void PhysicsWorld::syncToObjects() {
    // Marks where the write-back's own entries begin. With 2 changes already noted and 30 added by
    // the loop, the list is cut back to those 2.
    const size_t noted = changed_.size();
    for (size_t i = 0; i < movers_.size(); ++i) {
        prefetchAhead(movers_, i);
        movers_[i]->syncToObject();
    }
    // What the step wrote back is where the bodies already are.
    for (size_t i = noted; i < changed_.size(); ++i)
        changed_[i]->physicsChangeNoted_ = false;
    changed_.resize(noted);
}

// --- the crowd

void PhysicsWorld::addAgent(CrowdAgent2D& agent) {
    if (agent.isInCrowd()) return;
    const GameObject& o = agent.gameObject();
    const Vec3 scale = o.lossyScale();
    // A circle stays a circle under uneven scale, so the larger axis wins, while the offset keeps
    // its signs. Scale (2, -3) turns radius 0.5 into 1.5 and offset (1, 1) into (2, -3).
    const float larger = std::max(std::fabs(scale.x), std::fabs(scale.y));
    agent.worldRadius_ = agent.radius() * larger;
    agent.worldOffset_ = {agent.offset().x * scale.x, agent.offset().y * scale.y};
    agent.rigidbody_ = o.getComponent<Rigidbody2D>();
    agent.lastPush_ = {};
    agent.crowdIndex_ = agents_.size();
    agents_.push_back(&agent);
}

void PhysicsWorld::removeAgent(CrowdAgent2D& agent) {
    if (!agent.isInCrowd()) return;
    const size_t i = agent.crowdIndex_;
    agents_[i] = agents_.back();
    agents_[i]->crowdIndex_ = i;
    agents_.pop_back();
    // Written last on purpose: when the agent is itself the last in the list, the index update
    // above has just written to this same agent.
    agent.crowdIndex_ = CrowdAgent2D::kNotInCrowd;
}

void PhysicsWorld::pushCrowdApart(float dt) {
    crowd_.clear();
    pushed_.clear();
    pushers_.clear();
    bounds_.reset(agents_.size());
    for (CrowdAgent2D* agent : agents_) {
        Rigidbody2D* rb = agent->rigidbody_.get();
        PhysicsBody* body = rb ? rb->body_ : nullptr;
        if (!body || !body->isEnabled()) continue;
        const b2Body& b = body->body();
        const bool pushable = agent->pushable() && body->isDynamic();
        const Vec2 offset = b.GetAngle() == 0.0f ? agent->worldOffset_
                                                 : agent->worldOffset_.rotated(b.GetAngle() * kRadToDeg);
        crowd_.push_back({Box2DUnits::toWorld(b.GetPosition()) + offset, body->velocity(),
                          agent->worldRadius_, pushable, agent->lastPush_});
        // Box2D holds the others against the static shapes; these the crowd must hold.
        if (pushable && body->isEngineMoved()) {
            CrowdSolver::Agent& a = crowd_.back();
            const float reach = a.radius + (a.velocity.length() + a.lastPush.length()) * dt + kBoundsMargin;
            a.bounded = bounds_.gather(static_cast<uint32_t>(crowd_.size() - 1), *world_, *layers_,
                                       a.position, reach, filterLayer(agent->gameObject().layer()));
        }
        pushed_.push_back(body);
        pushers_.push_back(agent);
    }
    const size_t n = crowd_.size();
    wanted_.resize(n);
    for (size_t i = 0; i < n; ++i)
        wanted_[i] = crowd_[i].velocity;
    solver_.solve(crowd_, dt, &bounds_);
    for (size_t i = 0; i < n; ++i) {
        pushers_[i]->lastPush_ = crowd_[i].velocity - wanted_[i];
        if (crowd_[i].velocity == wanted_[i] || pushed_[i]->isEngineMoved()) continue;
        pushed_[i]->body().SetLinearVelocity(Box2DUnits::vec(crowd_[i].velocity));
    }
}

// The push moved the body for this step only; what of it a contact already took away (a wall that
// held the agent) is not taken twice, and what Box2D's contacts made of the rest stays.
void PhysicsWorld::takeBackPushes() {
    for (size_t i = 0; i < pushed_.size(); ++i) {
        const Vec2 push = crowd_[i].velocity - wanted_[i];
        const float size = push.length();
        if (size == 0.0f || pushed_[i]->isEngineMoved()) continue;
        b2Body& b = pushed_[i]->body();
        const Vec2 unit = push / size;
        const Vec2 now = Box2DUnits::toWorld(b.GetLinearVelocity());
        const float left =
            std::clamp((now - wanted_[i]).x * unit.x + (now - wanted_[i]).y * unit.y, 0.0f, size);
        b.SetLinearVelocity(Box2DUnits::vec(now - unit * left));
    }
}

// --- bodies the world moves itself

void PhysicsWorld::setLayerMovedByEngine(int layer, bool moved) {
    if (layer < 0 || layer >= LayerMatrix::kLayerCount || isLayerMovedByEngine(layer) == moved) return;
    movedLayers_ ^= uint32_t{1} << layer;
    for (size_t i = 0; i < bodies_.size(); ++i)
        applyEngineMotion(*bodies_[i]);
    relistQueriers();
}

bool PhysicsWorld::isLayerMovedByEngine(int layer) const {
    return layer >= 0 && layer < LayerMatrix::kLayerCount && inMask(movedLayers_, layer);
}

size_t PhysicsWorld::engineMovedCount() const {
    return static_cast<size_t>(std::count_if(movers_.begin(), movers_.end(),
                                             [](const PhysicsBody* b) { return b->isEngineMoved(); }));
}

// Called once the body has the Box2D type of its Rigidbody2D: a dynamic one on a moved layer trades
// it for a static, fixtureless body, and its colliders move to the grid (or back).
void PhysicsWorld::applyEngineMotion(PhysicsBody& body) {
    const Rigidbody2D* rb = body.rigidbody();
    const bool wanted =
        rb && rb->bodyType() == BodyType::Dynamic && isLayerMovedByEngine(filterLayer(body.object().layer()));
    const bool was = body.isEngineMoved();
    b2Body& b = body.body();
    if (wanted) {
        body.setEngineMoved(true);
        b.SetType(b2_staticBody);
    } else if (was) {
        b.SetType(b2_dynamicBody);
        body.setEngineMoved(false);
    }
    body.refreshMotion();
    if (wanted == was) return;
    for (size_t i = 0; i < body.colliders().size(); ++i)
        rebuildFixtures(*body.colliders()[i]);
}

// After Box2D's step, as if Box2D had moved them, with the crowd's push (which kept their agents out of
// the static solid shapes their layers meet) for this step only.
void PhysicsWorld::moveEngineBodies(float dt) {
    ++motionStamp_;
    for (size_t i = 0; i < pushed_.size(); ++i) {
        PhysicsBody& body = *pushed_[i];
        if (!body.isEngineMoved() || body.movedStamp == motionStamp_) continue;
        const Rigidbody2D& rb = *body.rigidbody();
        Vec2 to = body.advance(dt, crowd_[i].velocity - wanted_[i], rb.linearDrag(), rb.angularDrag());
        body.place(to);
        body.movedStamp = motionStamp_;
    }
    for (size_t i = 0; i < movers_.size(); ++i) {
        PhysicsBody& body = *movers_[i];
        if (!body.isEngineMoved() || body.movedStamp == motionStamp_) continue;
        const Rigidbody2D& rb = *body.rigidbody();
        body.place(body.advance(dt, {}, rb.linearDrag(), rb.angularDrag()));
    }
}

// --- layers

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    // Fixtures carry their own copy of the filter bits, so a changed matrix has to be written to
    // those that already exist.
    if (layers_->set(a, b, collide)) refilterAll();
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    return layers_->collides(a, b);
}

// --- queries

void PhysicsWorld::overlapCircle(Vec2 center, float radius, uint32_t layerMask, std::vector<Collider*>& out) {
    out.clear();
    // Written as a negation so that NaN is refused along with negative radii; a radius of 0
    // passes.
    if (!(radius >= 0.0f)) return;
    // A fresh number per query marks the colliders already in `out`, so one with several shapes
    // appears once without a search. overlapGrid() gets the same number.
    uint32_t stamp = ++queryStamp_;
    b2CircleShape circle;
    circle.m_p = Box2DUnits::vec(center);
    circle.m_radius = Box2DUnits::length(radius);
    b2Transform identity;
    identity.SetIdentity();
    QueryAdapter query([&](b2Fixture& f) {
        Collider* c = tracker_->colliderAt(FixtureTag::slotOf(f));
        if (!c || c->queryStamp_ == stamp || !inMask(layerMask, FixtureTag::layerOf(f))) return true;
        // QueryAABB() reports fixtures whose enlarged boxes meet the query box, so the shapes
        // themselves still have to be tested.
        if (!b2TestOverlap(&circle, 0, f.GetShape(), 0, identity, f.GetBody()->GetTransform())) return true;
        c->queryStamp_ = stamp;
        out.push_back(c);
        return true;
    });
    b2AABB box;
    box.lowerBound = circle.m_p - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = circle.m_p + b2Vec2(circle.m_radius, circle.m_radius);
    world_->QueryAABB(&query, box);
    overlapGrid(center, radius, layerMask, stamp, out);
}

bool PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask, RaycastHit& hit) {
    hit = {};
    Vec2 dir = direction.normalized();
    // Refuses zero, negative and NaN distances, and a direction that has no length to normalize.
    if (!(distance > 0.0f) || dir.lengthSquared() == 0.0f) return false;
    Vec2 end = origin + dir * distance;
    RayAdapter ray([&](b2Fixture& f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        Collider* c = tracker_->colliderAt(FixtureTag::slotOf(f));
        if (!c || !inMask(layerMask, FixtureTag::layerOf(f))) return -1.0f;  // look further
        // Fractions refer to the whole ray, which is `distance` long: fraction 0.25 of a ray of 10
        // is a hit at 2.5.
        hit = {c, Box2DUnits::toWorld(point), {normal.x, normal.y}, fraction * distance};
        return fraction;  // only closer ones from now on
    });
    world_->RayCast(&ray, Box2DUnits::vec(origin), Box2DUnits::vec(end));
    // Runs second, because it takes the hit found so far as the limit that a grid trigger must
    // beat.
    raycastGrid(origin, end, distance, layerMask, hit);
    return hit.collider != nullptr;
}

// --- stats

size_t PhysicsWorld::contactCount() const {
    return static_cast<size_t>(world_->GetContactCount());
}

size_t PhysicsWorld::touchingPairCount() const {
    return tracker_->touchingPairCount();
}

size_t PhysicsWorld::bodyCount() const {
    return static_cast<size_t>(world_->GetBodyCount());
}

// --- bodies

PhysicsBody* PhysicsWorld::createBody(GameObject& object, Rigidbody2D* rb, bool enabled) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.enabled = enabled;
    b2Body* body = world_->CreateBody(&def);
    bodies_.push_back(std::make_unique<PhysicsBody>(*body, object, rb, movers_, stirred_));
    bodies_.back()->listIndex = bodies_.size() - 1;
    object.watchPhysics(1);
    return bodies_.back().get();
}

void PhysicsWorld::destroyBody(PhysicsBody* body) {
    if (body->hasMoveTarget()) std::erase(moving_, body);
    if (body->syncQueued) std::erase(toSync_, body);
    if (body->stirQueued) std::erase(stirred_, body);
    body->object().watchPhysics(-1);
    world_->DestroyBody(&body->body());
    size_t i = body->listIndex;
    if (i + 1 != bodies_.size()) {
        bodies_[i] = std::move(bodies_.back());
        bodies_[i]->listIndex = i;
    }
    bodies_.pop_back();
}

void PhysicsWorld::syncBody(PhysicsBody& body) {
    bool rescaled = body.syncFromObject();
    int layer = body.object().layer();
    // Game code may have moved it: its shapes leave the grid kept between steps.
    for (Collider* c : body.colliders())
        wake(*c);
    // Most bodies carry only colliders of their own object: nothing to check unless that changed.
    if (!rescaled && layer == body.seenLayer && body.childColliders == 0) return;
    if (layer != body.seenLayer && body.seenLayer != -1) applyEngineMotion(body);
    body.seenLayer = layer;
    for (Collider* c : body.colliders()) {
        const GameObject& o = c->gameObject();
        if (o.layer() != c->builtLayer_) refilter(*c);
        // Shapes of child objects are baked into the body's frame: redo them when the child moved.
        bool moved = &o != &body.object() && poseOf(o, &body.object()) != c->builtPose_;
        if (rescaled || moved) rebuildFixtures(*c);
    }
}

PhysicsBody& PhysicsWorld::bodyOf(Rigidbody2D& rb) {
    if (!rb.body_) {
        // Switched on by onEnable, which follows at once unless the component is disabled.
        rb.body_ = createBody(rb.gameObject(), &rb, false);
        // Settings are applied once rb.body_ is set, since the body is created static and disabled
        // whatever the component asks for.
        rb.applySettings();
    }
    return *rb.body_;
}

void PhysicsWorld::addRigidbody(Rigidbody2D& rb) {
    bodyOf(rb);
    // Colliders below that woke first went to another body; this one is nearer.
    scratch_.clear();
    rb.gameObject().getComponentsInChildren<Collider>(scratch_, false);
    for (Collider* c : scratch_) {
        // Passes over colliders that have no body yet, those already here, and those with a nearer
        // Rigidbody2D of their own. The rest are removed and added again, which also destroys a
        // static body made for one of them.
        if (!c->body_ || c->body_ == rb.body_ || ownerFor(*c) != rb.body_) continue;
        removeCollider(*c);
        addCollider(*c);
    }
}

void PhysicsWorld::enableRigidbody(Rigidbody2D& rb, bool enabled) {
    if (!rb.body_) return;
    b2Body& b = rb.body_->body();
    if (enabled) {
        b.SetEnabled(true);
        rb.body_->refreshMotion();
        findContactsNextStep(b);
        // syncChanged() skips disabled bodies, so whatever changed in the meantime is caught up
        // here.
        syncBody(*rb.body_);
        return;
    }
    // Forgotten first, because disabling a body destroys its contacts and Box2D calls the contact
    // listener for those still touching.
    for (Collider* c : rb.body_->colliders())
        tracker_->forgetContacts(c->slot_);
    b.SetEnabled(false);
    rb.body_->refreshMotion();
}

void PhysicsWorld::removeRigidbody(Rigidbody2D& rb) {
    // Set even without a body: the component may still be found on its object, and ownerFor() must
    // look past it.
    rb.removed_ = true;
    PhysicsBody* body = rb.body_;
    if (!body) return;
    // The fixtures go with the body; the colliders look for a new one before the next step unless
    // they are going too.
    for (Collider* c : body->colliders()) {
        tracker_->forgetContacts(c->slot_);
        dropShapes(*c, nullptr);
        c->body_ = nullptr;
        c->gameObject().watchPhysics(-1);
        c->orphaned_ = true;
        orphans_.push_back(c);
    }
    body->colliders().clear();
    body->childColliders = 0;
    rb.body_ = nullptr;
    destroyBody(body);
}

void PhysicsWorld::moveBody(PhysicsBody& body, Vec2 target) {
    // Several calls before one step keep a single entry in moving_, each handing over its target.
    if (!body.hasMoveTarget()) moving_.push_back(&body);
    body.setMoveTarget(target);
}

// --- colliders

PhysicsBody* PhysicsWorld::ownerFor(Collider& c) {
    // Starts at the collider's own object and climbs, so the nearest Rigidbody2D still in use
    // wins. Without one the result is null and addCollider() makes a static body.
    for (GameObject* o = &c.gameObject(); o; o = o->parent()) {
        Rigidbody2D* rb = o->getComponent<Rigidbody2D>();
        if (!rb || rb->removed_) continue;
        // A Rigidbody2D listed after the collider may not have woken yet: its body is made now.
        return &bodyOf(*rb);
    }
    return nullptr;
}

void PhysicsWorld::addCollider(Collider& c) {
    if (c.body_) return;
    // The slot outlives removeCollider(), so a collider switched off and on keeps it until
    // forgetCollider().
    if (c.slot_ == ContactTracker::kNoSlot) c.slot_ = tracker_->acquireSlot(c);
    PhysicsBody* body = ownerFor(c);
    if (body)
        syncBody(*body);
    else
        body = createBody(c.gameObject(), nullptr, true);
    c.body_ = body;
    c.gameObject().watchPhysics(1);
    body->colliders().push_back(&c);
    if (&c.gameObject() != &body->object()) ++body->childColliders;
    tracker_->setBody(c.slot_, body->rigidbody() ? &body->object() : nullptr, body->rigidbody());
    tracker_->setTrigger(c.slot_, c.isTrigger());
    buildFixtures(c);
    // Box2D recomputes a body's mass from its shapes as fixtures come and go, so the explicit mass
    // is applied again after the build.
    if (Rigidbody2D* rb = body->rigidbody()) rb->applyMass();
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (c.orphaned_) {
        std::erase(orphans_, &c);
        c.orphaned_ = false;
    }
    PhysicsBody* body = c.body_;
    if (!body) return;
    tracker_->forgetContacts(c.slot_);
    unlistShapes(c);  // while the body still counts its resting colliders
    c.body_ = nullptr;
    c.gameObject().watchPhysics(-1);
    std::erase(body->colliders(), &c);
    if (&c.gameObject() != &body->object()) --body->childColliders;
    if (!body->rigidbody()) {
        dropShapes(c, nullptr);  // the collider's own body takes its fixtures along
        destroyBody(body);
        return;
    }
    dropShapes(c, &body->body());
    body->rigidbody()->applyMass();
}

void PhysicsWorld::forgetCollider(Collider& c) {
    removeCollider(c);
    if (c.slot_ == ContactTracker::kNoSlot) return;
    // Released after the fixtures are gone, since their tags carry the slot number.
    tracker_->releaseSlot(c.slot_);
    c.slot_ = ContactTracker::kNoSlot;
}

void PhysicsWorld::rebuildCollider(Collider& c) {
    if (!c.body_) return;
    syncBody(*c.body_);
    rebuildFixtures(c);
}

void PhysicsWorld::refreshTrigger(Collider& c) {
    if (wantsGrid(c) != isListed(c)) {
        tracker_->setTrigger(c.slot_, c.isTrigger());
        rebuildFixtures(c);
        return;
    }
    for (b2Fixture* f : c.fixtures_)
        f->SetSensor(c.isTrigger());
    tracker_->setTrigger(c.slot_, c.isTrigger());
}

void PhysicsWorld::buildFixtures(Collider& c) {
    PhysicsBody& body = *c.body_;
    const GameObject& o = c.gameObject();
    int layer = filterLayer(o.layer());
    // Stores the raw layer, not the filtered one: layer 40 filters as 0 but is remembered as 40,
    // so syncBody() does not see a change at each sync.
    c.builtLayer_ = o.layer();
    c.builtPose_ = &o == &body.object() ? WorldPose{} : poseOf(o, &body.object());
    if (wantsGrid(c)) {
        // The builder fills gridShapes_ here, and no Box2D fixture definition is involved.
        FixtureBuilder builder(body.body(), o, c.gridShapes_);
        c.buildShapes(builder);
        listShapes(c);
        return;
    }
    bool othersChanged = false;
    b2FixtureDef def;
    def.density = kDensity;
    def.isSensor = c.isTrigger();
    def.filter = layers_->filterFor(layer, othersChanged);
    def.userData.pointer = FixtureTag::make(c.slot_, layer);
    FixtureBuilder builder(body.body(), o, def, c.fixtures_);
    c.buildShapes(builder);
    relistQuerier(c);
    // A sleeping body is never tested for new contacts; a new or moved shape must be.
    if (body.body().GetType() != b2_staticBody) body.body().SetAwake(true);
    // Done last, when this collider's fixtures exist and are covered by the pass as well.
    if (othersChanged) refilterAll();
}

void PhysicsWorld::destroyFixtures(Collider& c) {
    dropShapes(c, &c.body_->body());
}

// Needs c.body_. The build reads the current layer, trigger flag and pose, so this is also how a
// collider crosses between the grid and Box2D.
void PhysicsWorld::rebuildFixtures(Collider& c) {
    destroyFixtures(c);
    buildFixtures(c);
    if (Rigidbody2D* rb = c.body_->rigidbody()) rb->applyMass();
}

void PhysicsWorld::refilter(Collider& c) {
    if (wantsGrid(c) || isListed(c)) {
        rebuildFixtures(c);
        return;
    }
    int layer = filterLayer(c.gameObject().layer());
    bool othersChanged = false;
    b2Filter filter = layers_->filterFor(layer, othersChanged);
    for (b2Fixture* f : c.fixtures_) {
        f->GetUserData().pointer = FixtureTag::make(c.slot_, layer);
        f->SetFilterData(filter);
    }
    c.builtLayer_ = c.gameObject().layer();
    relistQuerier(c);
    if (c.body_) findContactsNextStep(c.body_->body());
    if (othersChanged) refilterAll();
}

void PhysicsWorld::refilterAll() {
    b2Body* touched = nullptr;
    for (const auto& body : bodies_) {
        for (Collider* c : body->colliders()) {
            relistQuerier(*c);
            bool unused = false;
            b2Filter filter = layers_->filterFor(filterLayer(c->builtLayer_), unused);
            for (b2Fixture* f : c->fixtures_) {
                const b2Filter& now = f->GetFilterData();
                // Setting a filter makes Box2D look at the fixture's contacts and proxies again,
                // so unchanged ones are passed over.
                if (now.categoryBits == filter.categoryBits && now.maskBits == filter.maskBits) continue;
                f->SetFilterData(filter);
                touched = &body->body();
            }
        }
    }
    // One body is enough: the teleport sets a flag for the whole world, and the next step then
    // pairs the proxies touched by the filter changes above.
    if (touched) findContactsNextStep(*touched);
}

void PhysicsWorld::adoptOrphans() {
    // By index: adopting may not orphan anyone, but keep the walk safe against it.
    for (size_t i = 0; i < orphans_.size(); ++i) {
        Collider* c = orphans_[i];
        c->orphaned_ = false;
        // An inactive collider just drops off the list. An active one may find a Rigidbody2D
        // further up or get its own static body.
        if (c->isActiveAndEnabled()) addCollider(*c);
    }
    orphans_.clear();
}

}  // namespace engine
