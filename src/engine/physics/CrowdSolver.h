#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/Math.h"

namespace engine {

// Keeps a crowd of circles apart without a physics engine: each step finds the pairs within reach on a
// uniform grid (counting sort, no allocation once warm), then relaxes the overlaps of the positions the
// velocities (plus part of the last push) would reach, a few passes over the pairs, and turns the
// result back into velocities. A
// jammed crowd so costs a few pair tests an agent, where a rigid-body solver pays for contacts,
// islands and a tree of boxes.
class CrowdSolver {
public:
    struct Agent {
        Vec2 position;
        Vec2 velocity;  // in: where the agent wants to go; out: that plus its push for this step
        float radius = 0.0f;
        bool pushable = true;  // false: pushes the others aside and is never pushed itself
        Vec2 lastPush;         // the push of its previous step, a start for this one's
        bool bounded = false;  // kept out of fixed shapes by the solve's Bounds
    };

    // Fixed shapes that bounded agents never enter (an arena's rim). Asked after every pass, so the
    // crowd settles against them instead of being shoved back into itself afterwards.
    class Bounds {
    public:
        virtual ~Bounds() = default;
        // How far agent `agent`'s circle at `centre` must move to clear the shapes.
        virtual Vec2 clear(uint32_t agent, Vec2 centre, float radius) = 0;
    };

    // Passes over the pairs each step: more hold a pressing crowd closer to apart.
    static constexpr int kPasses = 6;
    // Share of an overlap undone by one pass.
    static constexpr float kStiffness = 1.0f;
    // Share of an agent's previous push it starts the step with: a pressing crowd needs about the same
    // push step after step, and starting from it lets the passes settle it instead of chasing it (less
    // overlap, far less jitter). Under 1 so that a push dies out once nothing presses.
    static constexpr float kCarry = 0.8f;

    // Changes each agent's velocity so that, moved by it for `dt` seconds, overlapping agents end apart.
    void solve(std::vector<Agent>& agents, float dt, Bounds* bounds = nullptr);

    // Pairs within reach at the last solve: what it paid for.
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        uint32_t a;  // ranks in order_
        uint32_t b;
        float reach;   // where the two circles touch
        float shareA;  // of each push
        float shareB;
    };

    void sortIntoCells(const std::vector<Agent>& agents, float reach);
    void findPairs(const std::vector<Agent>& agents, float margin);
    void scanCell(const std::vector<Agent>& agents, uint32_t agent, int cx, int cy, bool sameCell,
                  float margin);
    void relax(const std::vector<Agent>& agents, float dt, Bounds* bounds);
    void keepInBounds(const std::vector<Agent>& agents, Bounds& bounds);
    void boundAlone(std::vector<Agent>& agents, float dt, Bounds& bounds);

    float cell_ = 1.0f;
    Vec2 origin_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<uint32_t> cellOf_;     // by agent
    std::vector<uint32_t> cellStart_;  // by cell, one more: where its agents begin in order_
    std::vector<uint32_t> order_;      // agents sorted by cell
    std::vector<uint32_t> rankOf_;     // by agent, its place in order_
    std::vector<uint32_t> fill_;       // by cell, the next free place while sorting
    std::vector<Pair> pairs_;
    std::vector<Vec2> target_;  // by rank: where this step takes the agent
};

}  // namespace engine
