// One battle physics step at the reference load, through the engine and as raw Box2D, side by side.
// N dynamic enemies (solid circle and a body sensor on a child) are pushed towards one hero every step
// so that they crowd it; 2N kinematic item sensors lie around. Layers: items meet only the hero's
// pick-up sensor; enemies meet enemies and the hero. Run twice: with the body sensor on the enemy
// layer, and on a layer of its own that meets only the hero (the shape of the real battle, where only
// the hero's attacks look for enemy bodies).

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include <box2d/box2d.h>

#include "engine/Behaviour.h"
#include "engine/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

using namespace engine;

namespace {

// Passed to the engine as the frame time and to Box2D as the step length, so both sides advance
// the same simulated time per call.
constexpr float kStep = 0.02f;  // seconds
// 125 steps are 2.5 simulated seconds, which lets enemies close in on the hero before samples are
// kept; the 250 measured steps cover 5 more.
constexpr int kWarmUpSteps = 125;
constexpr int kMeasuredSteps = 250;
// Fixed, so both worlds and both layer variants start from the same layout for a given N.
constexpr uint32_t kSeed = 20240611;

constexpr int kHeroLayer = 8;
constexpr int kPickupLayer = 9;
constexpr int kEnemyLayer = 10;
constexpr int kItemLayer = 11;
constexpr int kEnemyBodyLayer = 12;  // variant: the body sensor meets only the hero

constexpr float kEnemyRadius = 0.3f;
// Wider than the solid circle: two enemies pressed together have centres about 0.6 apart, while
// their sensors overlap up to 0.7. On the shared layer a packed crowd therefore gains sensor
// contacts on top of the solid ones.
constexpr float kEnemyBodyRadius = 0.35f;
constexpr float kEnemyMass = 1.0f;
constexpr float kEnemyDrag = 2.0f;
// With mass 1 and drag 2 a free enemy levels off near 10 / 2 = 5 units per second.
constexpr float kPush = 10.0f;  // newtons
constexpr float kHeroRadius = 0.4f;
constexpr float kPickupRadius = 1.0f;
constexpr float kHeroMass = 20.0f;
constexpr float kHeroDrag = 5.0f;
constexpr float kItemRadius = 0.2f;

struct Spawn {
    std::vector<Vec2> enemies;
    std::vector<Vec2> items;
};

// Enemies are drawn first and items second from one generator, so changing the enemy count also
// moves the items. Items fill a smaller area around the hero than enemies do.
Spawn spawnFor(int enemies, uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> ex(-15.0f, 15.0f), ey(-10.0f, 10.0f);
    std::uniform_real_distribution<float> ix(-10.0f, 10.0f), iy(-6.0f, 6.0f);
    Spawn s;
    for (int i = 0; i < enemies; ++i)
        s.enemies.push_back({ex(rng), ey(rng)});
    for (int i = 0; i < enemies * 2; ++i)
        s.items.push_back({ix(rng), iy(rng)});
    return s;
}

Vec2 pushTowards(Vec2 from, Vec2 to) {
    return (to - from).normalized() * kPush;
}

struct Stats {
    std::vector<double> ms;
    double median() const { return at(0.5); }
    double p99() const { return at(0.99); }
    // Nearest-rank percentile, without interpolation. For 250 samples the median is index
    // ceil(125) - 1 = 124 and p99 is ceil(247.5) - 1 = 247, the third largest. It sorts a copy, so
    // ms keeps step order. ms must hold at least one sample.
    double at(double q) const {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        size_t i = static_cast<size_t>(std::ceil(q * double(sorted.size()))) - 1;
        return sorted[std::min(i, sorted.size() - 1)];
    }
};

// Uses the steady clock, so adjustments to the system time cannot distort a sample.
template <class Fn>
double timeMs(Fn&& fn) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

// --- (a) through the engine

// Chases the hero and counts touches, as an enemy's touch damage would.
class Chaser final : public BehaviourOf<Chaser> {
public:
    // Dereferenced in every physicsStep without a null check. EngineBattle sets it on the enemy
    // template before any enemy is instantiated.
    Rigidbody2D* hero = nullptr;
    int touches = 0;

    // Looked up once here so that physicsStep does not repeat the component search for each enemy.
    void start() override { self_ = gameObject().getComponent<Rigidbody2D>(); }
    void physicsStep() override { self_->addForce(pushTowards(self_->position(), hero->position())); }
    void onCollisionStay(Collider& other) override {
        // The enemy layer also collides with itself, so the tag separates the hero from neighbours
        // in the crowd.
        if (other.gameObject().compareTag("game_role")) ++touches;
    }

private:
    Rigidbody2D* self_ = nullptr;
};

class Collector final : public BehaviourOf<Collector> {
public:
    int picked = 0;
    void onTriggerEnter(Collider& other) override {
        if (other.gameObject().compareTag("item")) ++picked;
    }
};

class EngineBattle {
public:
    EngineBattle(const Spawn& spawn, bool ownBodyLayer) {
        PhysicsWorld& w = scene_.physics();
        // Clears every pair among the bench's layers first; the calls below then open only the
        // wanted ones, so they must come after this loop.
        for (int a : {kHeroLayer, kPickupLayer, kEnemyLayer, kItemLayer, kEnemyBodyLayer})
            for (int b : {kHeroLayer, kPickupLayer, kEnemyLayer, kItemLayer, kEnemyBodyLayer})
                w.setLayerCollision(a, b, false);
        w.setLayerCollision(kEnemyLayer, kEnemyLayer, true);
        w.setLayerCollision(kEnemyLayer, kHeroLayer, true);
        w.setLayerCollision(kItemLayer, kPickupLayer, true);
        // Opened in both variants. When the sensor stays on the enemy layer, no object uses this
        // layer and the rule has no effect.
        w.setLayerCollision(kEnemyBodyLayer, kHeroLayer, true);

        GameObject* hero = scene_.createObject("hero");
        hero->setTag("game_role");
        hero->setLayer(kHeroLayer);
        auto* heroBody = body(hero, BodyType::Dynamic, kHeroMass, kHeroDrag);
        circle(hero, kHeroRadius, false);
        GameObject* pickup = scene_.createObject("pickup", hero);
        pickup->setLayer(kPickupLayer);
        circle(pickup, kPickupRadius, true);
        pickup->addComponent<Collector>();

        GameObject* enemy = scene_.createTemplate("enemy");
        enemy->setTag("game_enemy");
        enemy->setLayer(kEnemyLayer);
        body(enemy, BodyType::Dynamic, kEnemyMass, kEnemyDrag);
        circle(enemy, kEnemyRadius, false);
        enemy->addComponent<Chaser>()->hero = heroBody;
        GameObject* enemyBody = enemy->addChild("body");
        enemyBody->setTag("enemy_body");
        // The only difference between the two variants on the engine side. On the enemy layer the
        // sensor also meets other enemies' solid circles and sensors.
        enemyBody->setLayer(ownBodyLayer ? kEnemyBodyLayer : kEnemyLayer);
        circle(enemyBody, kEnemyBodyRadius, true);

        GameObject* item = scene_.createTemplate("item");
        item->setTag("item");
        item->setLayer(kItemLayer);
        body(item, BodyType::Kinematic, 1.0f, 0.0f);
        circle(item, kItemRadius, true);

        scene_.load();
        GameObject* spLayer = scene_.createObject("sp_layer");
        // Items go in before enemies, the same order RawBattle uses.
        for (Vec2 p : spawn.items)
            scene_.instantiate(*item, spLayer, p, 0.0f);
        for (Vec2 p : spawn.enemies)
            scene_.instantiate(*enemy, spLayer, p, 0.0f);
    }

    void step() { scene_.frame(kStep); }
    size_t contacts() { return scene_.physics().contactCount(); }
    size_t touchingPairs() { return scene_.physics().touchingPairCount(); }
    size_t bodies() { return scene_.physics().bodyCount(); }

private:
    static Rigidbody2D* body(GameObject* o, BodyType type, float mass, float drag) {
        auto* rb = o->addComponent<Rigidbody2D>();
        rb->setBodyType(type);
        rb->setMass(mass);
        rb->setLinearDrag(drag);
        rb->setFreezeRotation(true);
        return rb;
    }
    static void circle(GameObject* o, float radius, bool trigger) {
        auto* c = o->addComponent<CircleCollider2D>();
        c->setRadius(radius);
        c->setTrigger(trigger);
    }

    Scene scene_;
};

// --- (b) the same bodies in a bare b2World

class CountingListener final : public b2ContactListener {
public:
    long begins = 0;
    long ends = 0;
    void BeginContact(b2Contact*) override { ++begins; }
    void EndContact(b2Contact*) override { ++ends; }
};

class RawBattle {
public:
    RawBattle(const Spawn& spawn, bool ownBodyLayer) : world_(b2Vec2(0.0f, 0.0f)) {
        world_.SetContactListener(&listener_);
        // One bit per engine layer. Box2D pairs two fixtures only if each one's mask contains the
        // other's category, so both sides must agree: the hero's mask is 4 | 16 = 20, which leaves
        // out items (8).
        constexpr uint16_t hero = 1, pickup = 2, enemy = 4, item = 8, enemyBody = 16;
        hero_ = makeBody(b2_dynamicBody, {0, 0}, kHeroDrag);
        addCircle(hero_, kHeroRadius, false, hero, enemy | enemyBody);
        // A second fixture on the hero's body, where the engine side uses a child object. Fixtures
        // of one body never collide with each other.
        addCircle(hero_, kPickupRadius, true, pickup, item);
        setMass(hero_, kHeroMass);
        for (Vec2 p : spawn.items)
            addCircle(makeBody(b2_kinematicBody, p, 0.0f), kItemRadius, true, item, pickup);
        for (Vec2 p : spawn.enemies) {
            b2Body* b = makeBody(b2_dynamicBody, p, kEnemyDrag);
            addCircle(b, kEnemyRadius, false, enemy, enemy | hero);
            if (ownBodyLayer)
                addCircle(b, kEnemyBodyRadius, true, enemyBody, hero);
            else
                addCircle(b, kEnemyBodyRadius, true, enemy, enemy | hero);
            setMass(b, kEnemyMass);
            enemies_.push_back(b);
        }
    }

    void step() {
        // All forces are applied before the world steps, so every enemy aims at the same hero
        // position. Box2D clears forces after a step by default, hence the push is repeated each
        // time.
        const b2Vec2& h = hero_->GetPosition();
        for (b2Body* b : enemies_) {
            const b2Vec2& p = b->GetPosition();
            Vec2 f = pushTowards({p.x, p.y}, {h.x, h.y});
            b->ApplyForceToCenter({f.x, f.y}, true);
        }
        // 8 velocity and 3 position iterations.
        world_.Step(kStep, 8, 3);
    }
    // Counts pairs whose broad-phase boxes overlap, touching or not, so it can exceed touching().
    size_t contacts() const { return static_cast<size_t>(world_.GetContactCount()); }
    // Every begin without a matching end is a pair still touching, sensor pairs included.
    long touching() const { return listener_.begins - listener_.ends; }

private:
    b2Body* makeBody(b2BodyType type, Vec2 at, float drag) {
        b2BodyDef def;
        def.type = type;
        def.position = {at.x, at.y};
        def.linearDamping = drag;
        def.fixedRotation = true;
        return world_.CreateBody(&def);
    }
    // CreateFixture clones the shape, so the local one may go out of scope. The density only
    // yields a provisional mass, which setMass replaces on dynamic bodies.
    static void addCircle(b2Body* b, float radius, bool sensor, uint16_t category, uint16_t mask) {
        b2CircleShape shape;
        shape.m_radius = radius;
        b2FixtureDef def;
        def.shape = &shape;
        def.density = 1.0f;
        def.isSensor = sensor;
        def.filter.categoryBits = category;
        def.filter.maskBits = mask;
        b->CreateFixture(&def);
    }
    // Call it after the last addCircle: adding a fixture with density recomputes the body's mass.
    // An enemy's two circles would otherwise weigh about 0.28 + 0.38 = 0.67 instead of 1. Reading
    // the data first keeps the centre of mass.
    static void setMass(b2Body* b, float mass) {
        b2MassData md;
        b->GetMassData(&md);
        md.mass = mass;
        b->SetMassData(&md);
    }

    b2World world_;
    CountingListener listener_;
    b2Body* hero_ = nullptr;
    // Non-owning; world_ owns the bodies.
    std::vector<b2Body*> enemies_;
};

struct Result {
    Stats engine;
    Stats raw;
    Stats ratio;  // per step: each engine step against the raw step timed right after it
};

Result run(int enemies, bool ownBodyLayer) {
    Spawn spawn = spawnFor(enemies, kSeed);
    EngineBattle a(spawn, ownBodyLayer);
    RawBattle b(spawn, ownBodyLayer);
    Result r;
    // Interleaved, so both sides see the same machine state.
    for (int i = 0; i < kWarmUpSteps + kMeasuredSteps; ++i) {
        double ta = timeMs([&] { a.step(); });
        double tb = timeMs([&] { b.step(); });
        if (i < kWarmUpSteps) continue;
        r.engine.ms.push_back(ta);
        r.raw.ms.push_back(tb);
        // The median of these ratios can differ from the ratio of medians. Engine times 2, 4, 9
        // against raw 1, 4, 3 give medians 4 / 3 = 1.33, but per-step ratios 2, 1, 3 with median
        // 2.
        r.ratio.ms.push_back(ta / tb);
    }
    std::printf("N=%d enemies, %d items, %zu bodies; %d steps measured after %d\n", enemies, enemies * 2,
                a.bodies(), kMeasuredSteps, kWarmUpSteps);
    // Contact and touching counts are a snapshot after the last step, not averages over the run.
    std::printf("  (a) engine  median %6.3f ms  p99 %6.3f ms  Box2D contacts %zu  touching pairs %zu\n",
                r.engine.median(), r.engine.p99(), a.contacts(), a.touchingPairs());
    std::printf("  (b) raw     median %6.3f ms  p99 %6.3f ms  Box2D contacts %zu  touching %ld\n",
                r.raw.median(), r.raw.p99(), b.contacts(), b.touching());
    std::printf(
        "  ratio (a)/(b): of medians %.2f, of p99s %.2f, median per step %.2f;  contacts per enemy %.2f\n",
        r.engine.median() / r.raw.median(), r.engine.p99() / r.raw.p99(), r.ratio.median(),
        double(a.contacts()) / double(enemies));
    return r;
}

void runBoth(bool ownBodyLayer) {
    std::printf("--- enemy body sensor on %s\n", ownBodyLayer
                                                     ? "its own layer, meeting only the hero"
                                                     : "the enemy layer, meeting enemies and the hero");
    Result reference = run(1000, ownBodyLayer);
    Result twice = run(2000, ownBodyLayer);
    // Doubling N doubles a cost that is linear in N, so a figure clearly above 2.00x means the
    // step grows faster than the crowd.
    std::printf("  growth N=2000 / N=1000 (medians): engine %.2fx, raw %.2fx\n",
                twice.engine.median() / reference.engine.median(),
                twice.raw.median() / reference.raw.median());
}

}  // namespace

int main() {
    runBoth(false);
    runBoth(true);
    return 0;
}
