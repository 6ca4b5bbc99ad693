/*
 * Checks how crowd agents are kept from overlapping, first on the bare solver and then in a
 * running scene. The solver tests pass plain agents, read back the velocities it gives and work
 * out the resulting positions themselves. The scene tests put the same radius on bodies with a
 * CrowdAgent2D, step the world and measure the distances that result, also against walls, fixed
 * bodies and walkers that keep pressing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestKit.h"
#include "engine/Time.h"
#include "engine/physics/CrowdAgent2D.h"
#include "engine/physics/CrowdSolver.h"

using namespace physics_test;

namespace {

// Shared by all agents here, so two of them just touch at a distance of 0.6.
constexpr float kRadius = 0.3f;

// Walks its body towards `goal` at `speed`, its velocity set afresh every step as the game's walkers do.
class Walker final : public BehaviourOf<Walker> {
public:
    Vec2 goal;
    float speed = 1.0f;
    void physicsStep() override {
        auto* rb = gameObject().getComponent<Rigidbody2D>();
        const Vec2 to = goal - rb->position();
        // Within a thousandth of the goal the walker stops, since a direction taken from a nearly
        // zero vector would be meaningless.
        rb->setVelocity(to.length() > 1e-3f ? to.normalized() * speed : Vec2{});
    }
};

// The agent gets a body but no collider, so any parting between two of these comes from the crowd
// and not from Box2D contacts. A test that needs a wall to hold an agent adds a circle itself.
GameObject* addAgent(Scene& scene, const std::string& name, Vec2 at, bool pushable = true) {
    GameObject* o = makeObject(scene, name, at);
    addBody(o)->setFreezeRotation(true);
    auto* agent = o->addComponent<CrowdAgent2D>();
    agent->setRadius(kRadius);
    agent->setPushable(pushable);
    return o;
}

CrowdSolver::Agent standing(Vec2 at, bool pushable = true) {
    CrowdSolver::Agent a;
    a.position = at;
    a.radius = kRadius;
    a.pushable = pushable;
    return a;
}

void runSteps(Scene& scene, int steps) {
    for (int i = 0; i < steps; ++i) {
        // Each frame is given exactly one fixed step of time, so that frames and physics steps can
        // be counted alike.
        scene.beginFrame(Time::kFixedDeltaTime);
        scene.endFrame();
    }
}

Vec2 at(const GameObject* o) {
    return o->position().xy();
}

// The deepest overlap among the agents, as a share of the reach of the pair.
float deepestOverlap(const std::vector<GameObject*>& agents) {
    // Starting from zero makes a crowd without overlap report 0 and not a negative share. Two
    // agents 0.45 apart give (0.6 - 0.45) / 0.6 = 0.25.
    float deepest = 0.0f;
    for (size_t i = 0; i < agents.size(); ++i)
        for (size_t j = i + 1; j < agents.size(); ++j) {
            const float d = (at(agents[j]) - at(agents[i])).length();
            deepest = std::max(deepest, (2.0f * kRadius - d) / (2.0f * kRadius));
        }
    return deepest;
}

}  // namespace

TEST(CrowdSolver, PartsOverlappingAgentsEvenOnTheSameSpotAndLeavesOthersAlone) {
    CrowdSolver solver;
    const float dt = 0.02f;
    struct Case {
        const char* name;
        Vec2 second;
        bool parts;
    };
    // The reach is 0.6: at 0.4 the agents overlap by 0.2, at 0.7 they do not touch. On the same
    // spot their positions give no direction to part in, so only the final distance and the middle
    // are checked, not the direction.
    for (const Case& c : {Case{"overlapping", {0.4f, 0.0f}, true}, Case{"same spot", {0.0f, 0.0f}, true},
                          Case{"apart", {0.7f, 0.0f}, false}}) {
        std::vector<CrowdSolver::Agent> agents = {standing({0.0f, 0.0f}), standing(c.second)};
        solver.solve(agents, dt);
        // The solver answers in velocities, so the test moves the agents by one step itself. For
        // the pair at 0.4, each must shift 0.1, which is a speed of 5 over 0.02 seconds.
        const Vec2 a = agents[0].position + agents[0].velocity * dt;
        const Vec2 b = agents[1].position + agents[1].velocity * dt;
        if (!c.parts) {
            // Compared exactly: agents that do not touch must keep the zero velocity they came
            // with.
            EXPECT_EQ(agents[0].velocity, Vec2{}) << c.name;
            EXPECT_EQ(agents[1].velocity, Vec2{}) << c.name;
            continue;
        }
        EXPECT_NEAR((b - a).length(), 2.0f * kRadius, 1e-4f) << c.name;
        // Equal agents share the push: their middle stays put.
        EXPECT_NEAR(((a + b) * 0.5f - (agents[0].position + agents[1].position) * 0.5f).length(), 0.0f, 1e-4f)
            << c.name;
    }
}

TEST(CrowdSolver, AnUnpushableAgentTakesNoneOfThePush) {
    CrowdSolver solver;
    std::vector<CrowdSolver::Agent> agents = {standing({0.0f, 0.0f}, false), standing({0.3f, 0.0f})};
    solver.solve(agents, 0.02f);
    EXPECT_EQ(agents[0].velocity, Vec2{});
    // The free agent covers the whole missing 0.3 alone, from 0.3 to 0.6, where equal agents would
    // have moved 0.15 each.
    EXPECT_NEAR(agents[1].position.x + agents[1].velocity.x * 0.02f, 2.0f * kRadius, 1e-4f);
}

TEST(Crowd, TwoAgentsArePushedApartForThatStepOnly) {
    Scene scene;
    GameObject* a = addAgent(scene, "a", {0.0f, 0.0f});
    GameObject* b = addAgent(scene, "b", {0.3f, 0.0f});
    runSteps(scene, 1);
    EXPECT_NEAR(at(b).x - at(a).x, 2.0f * kRadius, 1e-3f);
    EXPECT_EQ(scene.physics().contactCount(), 0u);  // not Box2D's doing
    // The push moved them; it does not linger in their velocities.
    EXPECT_NEAR(a->getComponent<Rigidbody2D>()->velocity().length(), 0.0f, 1e-4f);
    EXPECT_NEAR(b->getComponent<Rigidbody2D>()->velocity().length(), 0.0f, 1e-4f);
    const float gap = at(b).x - at(a).x;
    runSteps(scene, 30);
    EXPECT_NEAR(at(b).x - at(a).x, gap, 0.05f);  // what carries over dies out

    // Switched off, an agent neither pushes nor is pushed.
    b->getComponent<CrowdAgent2D>()->setEnabled(false);
    // Placed right on top of the other agent, the strongest overlap there is; the exact comparison
    // below fails if either is pushed at all.
    b->setPosition(a->position());
    runSteps(scene, 3);
    EXPECT_EQ(at(b), at(a));
}

TEST(Crowd, AnAgentPushedIntoAWallIsHeldByIt) {
    Scene scene;
    // The wall is 1 wide and centred at -0.8, so its right face lies at -0.3 and the held agent's
    // circle touches it from the start.
    GameObject* wall = makeObject(scene, "wall", {-0.5f - kRadius, 0.0f});
    wall->addComponent<BoxCollider2D>()->setSize({1.0f, 4.0f});
    GameObject* held = addAgent(scene, "held", {0.0f, 0.0f});
    addCircle(held, kRadius, false);
    GameObject* pusher = addAgent(scene, "pusher", {0.5f, 0.0f});
    auto* walk = pusher->addComponent<Walker>();
    // The goal lies beyond the wall, so the pusher presses on for the whole run. It has no
    // collider: only the crowd keeps it from walking through the held agent.
    walk->goal = {-5.0f, 0.0f};
    runSteps(scene, 100);
    EXPECT_GT(at(held).x, -0.02f);  // Box2D's slop at most
    EXPECT_LT(at(held).x, 0.05f);
    EXPECT_LT(deepestOverlap({held, pusher}), 0.2f);
    EXPECT_GT(at(pusher).x, at(held).x);  // pressed against it, never through it
}

TEST(Crowd, ACrowdRoundAFixedBodySettlesWithoutOverlapGrowing) {
    Scene scene;
    // The post takes no push as an agent, and as a static body it is not moved by physics either.
    GameObject* post = addAgent(scene, "post", {0.0f, 0.0f}, false);
    post->getComponent<Rigidbody2D>()->setBodyType(BodyType::Static);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 40; ++i) {
        const float angle = 2.0f * kPi * static_cast<float>(i) / 40.0f;
        // The walkers start on four rings, at radius 1.5, 2, 2.5 and 3, ten to a ring.
        const float r = 1.5f + 0.5f * static_cast<float>(i % 4);
        GameObject* o =
            addAgent(scene, "walker" + std::to_string(i), {r * std::cos(angle), r * std::sin(angle)});
        // The goal is the centre of the post, which nobody can reach, so the crowd keeps pressing
        // inwards even once it has settled.
        o->addComponent<Walker>()->goal = {};
        crowd.push_back(o);
    }
    runSteps(scene, 300);
    const float settled = deepestOverlap(crowd);
    std::vector<Vec2> before;
    for (GameObject* o : crowd)
        before.push_back(at(o));
    runSteps(scene, 100);
    // The floor of 0.05 keeps a very good first reading from making the limit too strict: 0.01
    // allows 0.07, while 0.1 allows 0.12.
    EXPECT_LE(deepestOverlap(crowd), std::max(settled, 0.05f) + 0.02f);
    EXPECT_LT(deepestOverlap(crowd), 0.15f);
    // Settled: still and off the post.
    float moved = 0.0f;
    for (size_t i = 0; i < crowd.size(); ++i) {
        moved = std::max(moved, (at(crowd[i]) - before[i]).length());
        // The post is not in the crowd list, so its overlap is checked here: a walker may sink in
        // by a tenth of the reach, to 0.54 from the centre.
        EXPECT_GT(at(crowd[i]).length(), 2.0f * kRadius * 0.9f) << crowd[i]->name();
    }
    EXPECT_LT(moved, 0.1f);
}
