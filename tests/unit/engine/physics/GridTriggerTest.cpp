/*
 * Plays the same scripted scenes twice, once with Box2D finding the trigger pairs of one layer and
 * once with the grid doing so, and demands the same callbacks in the same steps. A script fills an
 * Arena with objects whose StepLog writes into the arena's shared log; play() runs it and returns
 * that log sorted, and the first test compares the two. The other tests start with the grid
 * switched on and check the world's counters, the handing over of a pair between Box2D and the
 * grid, and the overlap and ray queries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "PhysicsTestKit.h"

using namespace physics_test;

namespace {

// With one physics step a frame, a velocity of 10 covers 0.2 units each time.
constexpr float kStep = 0.02f;
constexpr int kGrid = 3;   // the layer whose triggers may live on the grid
constexpr int kAsker = 4;  // a layer that meets it
constexpr int kAside = 5;  // one that does not

// Writes every callback its object hears, with the step it came in, into a shared log.
class StepLog final : public BehaviourOf<StepLog> {
public:
    // Both pointers lead into the Arena that made the object; Arena::add() sets them before a
    // frame runs, and write() uses them unchecked.
    std::vector<std::string>* log = nullptr;
    const int* step = nullptr;
    void onTriggerEnter(Collider& o) override { write("enter", o); }
    void onTriggerStay(Collider& o) override { write("stay", o); }
    void onTriggerExit(Collider& o) override { write("exit", o); }
    void onCollisionEnter(Collider& o) override { write("collision", o); }

private:
    void write(const char* what, Collider& o) {
        // Padding to three digits makes text order equal step order up to step 999: "009 " sorts
        // before "010 ". The sort in play() relies on it.
        char at[8];
        std::snprintf(at, sizeof at, "%03d ", *step);
        // The hearer comes first, so a meeting leaves one line from each side, and a side that was
        // not told shows up as a missing line.
        log->push_back(at + gameObject().name() + " " + what + " " + o.gameObject().name());
    }
};

// Walks at a steady velocity.
class Walker final : public BehaviourOf<Walker> {
public:
    Vec2 velocity;
    // Set anew in every physics step, so nothing that changes the velocity in between can bend the
    // path for long.
    void physicsStep() override { gameObject().getComponent<Rigidbody2D>()->setVelocity(velocity); }
};

void walk(GameObject* o, Vec2 velocity) {
    // The body comes first because Walker::physicsStep() uses it without a check.
    addBody(o);
    o->addComponent<Walker>()->velocity = velocity;
}

// One small world, played the same way with its triggers in Box2D and on the grid.
struct Arena {
    Scene scene;
    std::vector<std::string> log;
    int step = 0;

    // Both settings are made before an object exists. The layer pair is switched off in both
    // modes, so only the finder of the pairs differs.
    explicit Arena(bool onGrid) {
        scene.physics().setLayerCollision(kGrid, kAside, false);
        scene.physics().setLayerOnGrid(kGrid, onGrid);
    }
    GameObject* add(const std::string& name, Vec2 at, int layer, GameObject* parent = nullptr) {
        GameObject* o = makeObject(scene, name, at, parent);
        o->setLayer(layer);
        auto* l = o->addComponent<StepLog>();
        // The object keeps the addresses of this arena's members, so an arena must not be copied
        // or moved once it has objects.
        l->log = &log;
        l->step = &step;
        return o;
    }
    void run(int steps) {
        for (int i = 0; i < steps; ++i) {
            // Raised before the frame, so the first frame's callbacks are logged as step 001.
            ++step;
            scene.frame(kStep);
        }
    }
};

using Script = std::function<void(Arena&)>;

// Pairs of one step may be heard in another order: Box2D's contacts and the grid's come in orders of
// their own, and no rule may rest on it.
std::vector<std::string> play(bool onGrid, const Script& script) {
    Arena a(onGrid);
    script(a);
    // Sorting keeps repeats, so an enter told twice in one step still makes the logs differ.
    std::sort(a.log.begin(), a.log.end());
    return a.log;
}

}  // namespace

// Each case's log must read the same whether Box2D or the grid finds its trigger pairs.
TEST(GridTrigger, ReportsWhatBox2DWouldStepForStep) {
    struct Case {
        const char* name;
        Script script;
    };
    const std::vector<Case> cases = {
        {"a walker crosses a lying trigger: enter, stays, exit",
         [](Arena& a) {
             GameObject* item = a.add("item", {2, 0}, kGrid);
             addBody(item, BodyType::Kinematic);
             addCircle(item, 0.3f, true);
             // The radii add up to 0.6, so the two overlap while the hero is between x = 1.4 and
             // 2.6, roughly steps 7 to 13 of the 40.
             GameObject* hero = a.add("hero", {0, 0}, kAsker);
             walk(hero, {10, 0});
             addCircle(hero, 0.3f, false);
             a.run(40);
         }},
        {"a moving body's child trigger meets a sensor; two kinematic bodies never meet",
         [](Arena& a) {
             GameObject* enemy = a.add("enemy", {0, 0}, kGrid);
             walk(enemy, {0, 5});
             // The child has no body of its own and rides on the enemy's, covering 0 to 1.6 above
             // it. Rising 0.1 a step, its top reaches the shot's lower edge at 3.8 after about 22
             // of the 30 steps.
             GameObject* box = a.add("box", {0, 0.8f}, kGrid, enemy);
             box->addComponent<BoxCollider2D>()->setSize({0.8f, 1.6f});
             box->getComponent<BoxCollider2D>()->setTrigger(true);
             GameObject* shot = a.add("shot", {0, 4}, kAsker);
             addBody(shot, BodyType::Kinematic);
             addCircle(shot, 0.2f, true);
             GameObject* still = a.add("still", {0, 0}, kGrid);
             addBody(still, BodyType::Kinematic);
             addCircle(still, 0.5f, true);
             // Lies exactly on "still" from the start, so only the rule about two kinematic bodies
             // keeps this pair out of the log.
             GameObject* tween = a.add("tween", {0, 0}, kAsker);
             addBody(tween, BodyType::Kinematic);
             addCircle(tween, 0.5f, true);
             a.run(30);
         }},
        {"switched off mid-overlap ends silently, back on enters again; other layers never meet",
         [](Arena& a) {
             GameObject* zone = a.add("zone", {0, 0}, kGrid);
             CircleCollider2D* c = addCircle(zone, 1.0f, true);
             GameObject* ball = a.add("ball", {0.5f, 0}, kAsker);
             addBody(ball);
             addCircle(ball, 0.25f, false);
             GameObject* aside = a.add("aside", {0, 0}, kAside);
             addBody(aside);
             addCircle(aside, 0.25f, false);
             a.run(3);
             c->setEnabled(false);
             a.run(2);
             c->setEnabled(true);
             a.run(2);
             // At x = 5 the ball is clear of the zone's radius of 1, so the zone is destroyed
             // later with no pair left to end.
             ball->setPosition({5, 0});
             a.run(2);
             zone->destroy();
             a.run(1);
         }},
        {"a teleport into a trigger and a trigger that grows onto a body",
         [](Arena& a) {
             GameObject* zone = a.add("zone", {0, 0}, kGrid);
             addBody(zone, BodyType::Kinematic);
             CircleCollider2D* c = addCircle(zone, 0.5f, true);
             GameObject* ball = a.add("ball", {4, 0}, kAsker);
             addBody(ball);
             addCircle(ball, 0.25f, false);
             a.run(2);
             // The ball's near edge is at 3.75, so a radius of 4 reaches it although neither body
             // has moved.
             c->setRadius(4.0f);
             a.run(2);
             c->setRadius(0.5f);
             a.run(2);
             ball->setPosition({0.2f, 0});
             a.run(2);
         }},
        {"a walker crosses a row of triggers at rest while some arrive, go, move or set off",
         [](Arena& a) {
             // Enough of them to be kept between steps, and enough arrivals to build that anew.
             std::vector<GameObject*> row;
             // Both prefixes go into the same vector, the 80 'r' triggers first, so the indices
             // used further down all name 'r' ones: entry i starts at x = 1.0 + 0.1 * i.
             auto lay = [&](char prefix, int i, Vec2 at) {
                 std::string name(1, prefix);
                 name += std::to_string(i);
                 GameObject* o = a.add(name, at, kGrid);
                 addBody(o, BodyType::Kinematic);
                 addCircle(o, 0.04f, true);
                 row.push_back(o);
             };
             for (int i = 0; i < 80; ++i)
                 lay('r', i, {1.0f + 0.1f * static_cast<float>(i), 0});
             GameObject* hero = a.add("hero", {0, 0}, kAsker);
             walk(hero, {10, 0});
             addCircle(hero, 0.3f, false);
             a.run(4);
             PhysicsWorld& world = a.scene.physics();
             const bool onGrid = world.isLayerOnGrid(kGrid);
             // The counter is asked about only in the grid run; the Box2D run plays the same
             // script for its log.
             if (onGrid) {
                 EXPECT_EQ(world.restingGridCount(), 80u);
             }
             for (int i = 0; i < 40; ++i)
                 lay('n', i, {3.05f + 0.1f * static_cast<float>(i), 0.02f});
             a.run(2);
             if (onGrid) {
                 EXPECT_EQ(world.restingGridCount(), 120u);
             }
             // Ahead of the walker, none of them enough to build the kept grid anew.
             for (size_t i = 30; i < 36; ++i)
                 row[i]->destroy();
             // After six steps the hero is at about 1.2, while the entries changed here started
             // between x = 4.0 and 6.5. Pointers to destroyed triggers stay in the row and must
             // not be used again.
             row[40]->destroy();
             row[45]->setPosition({4.0f, 0.1f});
             row[50]->getComponent<Rigidbody2D>()->setVelocity({-3, 0});  // towards the walker
             row[55]->getComponent<CircleCollider2D>()->setEnabled(false);
             a.run(50);
             // The hero is now at about 11.2, past the row's end at 8.9, so this trigger comes
             // back with no one on it.
             row[55]->getComponent<CircleCollider2D>()->setEnabled(true);
             a.run(2);
         }},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> inBox2D = play(false, c.script);
        const std::vector<std::string> onGrid = play(true, c.script);
        // Two empty logs would be equal as well, so a script in which nothing met has to fail by
        // itself.
        EXPECT_FALSE(inBox2D.empty()) << c.name;
        EXPECT_EQ(onGrid, inBox2D) << c.name;
    }
}

TEST(GridTrigger, OnlyTriggersOfTheLayerLeaveBox2DAndTheyFollowChangesOfLayerAndKind) {
    Arena a(true);
    GameObject* zone = a.add("zone", {0, 0}, kGrid);
    CircleCollider2D* trigger = addCircle(zone, 1.0f, true);
    GameObject* wall = a.add("wall", {5, 0}, kGrid);
    addCircle(wall, 1.0f, false);
    GameObject* ball = a.add("ball", {0.5f, 0}, kAsker);
    addBody(ball);
    addCircle(ball, 0.25f, false);
    a.run(1);
    PhysicsWorld& world = a.scene.physics();
    EXPECT_EQ(world.gridTriggerCount(), 1u) << "the solid one stays in Box2D";
    EXPECT_EQ(world.gridPairCount(), 1u);
    EXPECT_EQ(world.contactCount(), 0u) << "the pair is the grid's alone";

    // Only the pair of kGrid and kAside is switched off, so on kAside the zone still meets the
    // ball, now through Box2D.
    zone->setLayer(kAside);
    a.run(1);
    EXPECT_EQ(world.gridTriggerCount(), 0u);
    trigger->setTrigger(false);
    zone->setLayer(kGrid);
    a.run(1);
    EXPECT_EQ(world.gridTriggerCount(), 0u) << "a solid collider on the layer";
    trigger->setTrigger(true);
    // Leaves only step 4 to compare. That log is not sorted, so the check also fixes that the zone
    // is told before the ball.
    a.log.clear();
    a.run(1);
    EXPECT_EQ(world.gridTriggerCount(), 1u);
    EXPECT_EQ(a.log, (std::vector<std::string>{"004 zone stay ball", "004 ball stay zone"}))
        << "moved between Box2D and the grid, the pair goes on as a reshaped collider's does";
    world.setLayerOnGrid(kGrid, false);
    a.run(1);
    EXPECT_EQ(world.gridTriggerCount(), 0u);
    EXPECT_EQ(world.contactCount(), 1u) << "back in Box2D";
}

TEST(GridTrigger, QueriesFindGridTriggersWhereTheyAreNow) {
    Arena a(true);
    std::vector<GameObject*> lying;
    // With a radius of 0.3, "near" covers x = 0.7 to 1.3 and "far" 2.7 to 3.3; a circle of 1.2
    // around the origin reaches only the first.
    for (auto [name, x] : {std::pair{"near", 1.0f}, std::pair{"far", 3.0f}}) {
        GameObject* o = a.add(name, {x, 0}, kGrid);
        addBody(o, BodyType::Kinematic);
        addCircle(o, 0.3f, true);
        lying.push_back(o);
    }
    GameObject* solid = a.add("solid", {2, 0}, kAside);
    solid->addComponent<BoxCollider2D>();
    a.run(1);
    PhysicsWorld& world = a.scene.physics();
    std::vector<Collider*> found;
    world.overlapCircle({0, 0}, 1.2f, 1u << kGrid, found);
    EXPECT_EQ(namesOf(found), std::vector<std::string>{"near"});

    RaycastHit hit;
    ASSERT_TRUE(world.raycast({0, 0}, {1, 0}, 10, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "near");
    EXPECT_NEAR(hit.distance, 0.7f, 0.01f);
    ASSERT_TRUE(world.raycast({0, 0}, {1, 0}, 10, 1u << kAside, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "solid");
    // Starts just past the right edge of "near" at 1.3, so the box around x = 2 has to win over
    // "far", which begins at 2.7.
    ASSERT_TRUE(world.raycast({1.35f, 0}, {1, 0}, 10, PhysicsWorld::kAllLayers, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "solid") << "the closer of Box2D's and the grid's";

    lying[0]->setPosition({-5, 0});
    a.run(1);
    // The vector still holds "near" from the first query, so finding it empty also shows that a
    // query replaces what was there.
    world.overlapCircle({0, 0}, 1.2f, 1u << kGrid, found);
    EXPECT_TRUE(found.empty());
    world.overlapCircle({-5, 0}, 0.5f, 1u << kGrid, found);
    EXPECT_EQ(namesOf(found), std::vector<std::string>{"near"});
}
