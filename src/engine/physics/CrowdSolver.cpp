/*
 * Turns the velocities a crowd wants into velocities that keep its circles apart for one step.
 * solve() sorts the agents into a grid, collects the pairs close enough to matter, shifts
 * predicted positions until the pairs stop overlapping, then divides the displacements by the time
 * step. Pairs and targets are addressed by rank, an agent's place in grid order, so order_ must
 * translate a rank before it is used on the agents. Each sort renumbers the ranks.
 */
#include "engine/physics/CrowdSolver.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A few far-off agents must not blow the grid up: past this many cells an agent, the cells grow.
constexpr size_t kCellsPerAgent = 4;
// Gives small crowds room: two agents may use 4 * 2 + 64 = 72 cells before the cells grow.
constexpr size_t kSpareCells = 64;
// Keeps the divisions by the cell size defined when every radius and velocity is zero.
constexpr float kSmallestCell = 1e-3f;
constexpr float kCoincident = 1e-6f;

// Agents on the very same spot part along a direction of their own, the same in every run.
Vec2 partingDirection(uint32_t a, uint32_t b) {
    constexpr int kDirections = 64;
    const float angle = static_cast<float>((a * 7u + b * 31u) % kDirections) * (2.0f * kPi / kDirections);
    return {std::cos(angle), std::sin(angle)};
}

int cellIndex(float at, float origin, float cell, int count) {
    const float f = (at - origin) / cell;
    if (!(f > 0.0f)) return 0;  // NaN included
    return std::min(static_cast<int>(f), count - 1);
}

}  // namespace

void CrowdSolver::solve(std::vector<Agent>& agents, float dt, Bounds* bounds) {
    pairs_.clear();
    // The pairs are already cleared, so a zero, negative or NaN step reports none and leaves the
    // velocities alone.
    if (!(dt > 0.0f)) return;
    if (agents.size() < 2) {
        if (bounds) boundAlone(agents, dt, *bounds);
        return;
    }
    float largest = 0.0f;
    float fastest = 0.0f;
    for (const Agent& a : agents) {
        largest = std::max(largest, a.radius);
        fastest = std::max(fastest, a.velocity.lengthSquared());
    }
    // Two agents may close in on each other by both their steps.
    const float margin = 2.0f * std::sqrt(fastest) * dt;
    // A cell as wide as the longest pairing distance means only adjacent cells need searching.
    // With a largest radius of 0.5, a top speed of 3 and dt 0.02, the margin is 0.12 and the cell
    // 1.12.
    sortIntoCells(agents, 2.0f * largest + margin);
    findPairs(agents, margin);
    if (pairs_.empty()) {
        if (bounds) boundAlone(agents, dt, *bounds);
        return;
    }
    relax(agents, dt, bounds);
    // Once any pair exists every agent is rewritten, so one without a pair still gets its carried
    // push.
    for (size_t r = 0; r < agents.size(); ++r) {
        Agent& a = agents[order_[r]];
        a.velocity = (target_[r] - a.position) / dt;
    }
}

void CrowdSolver::sortIntoCells(const std::vector<Agent>& agents, float reach) {
    Vec2 lo = agents[0].position;
    Vec2 hi = lo;
    for (const Agent& a : agents) {
        lo = {std::min(lo.x, a.position.x), std::min(lo.y, a.position.y)};
        hi = {std::max(hi.x, a.position.x), std::max(hi.y, a.position.y)};
    }
    const Vec2 extent = hi - lo;
    cell_ = std::max(reach, kSmallestCell);
    const float limit = static_cast<float>(kCellsPerAgent * agents.size() + kSpareCells);
    const float cellsThen = (extent.x / cell_ + 1.0f) * (extent.y / cell_ + 1.0f);
    // For 100 agents spread over 1000 x 1000 with cells of 1, the limit is 464, so the cell grows
    // to about 69.6 and the grid to 15 x 15.
    if (!(cellsThen <= limit)) cell_ = std::max(cell_, std::sqrt(extent.x * extent.y / limit) * 1.5f);
    if (!std::isfinite(cell_) || cell_ <= 0.0f) cell_ = kSmallestCell;
    origin_ = lo;
    // A crowd in a straight line has no area, so the growth above does nothing and this clamp
    // bounds the grid; agents beyond the last column share it.
    columns_ = std::clamp(static_cast<int>(extent.x / cell_) + 1, 1, static_cast<int>(limit));
    rows_ = std::clamp(static_cast<int>(extent.y / cell_) + 1, 1, static_cast<int>(limit) / columns_ + 1);

    const size_t cells = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    cellStart_.assign(cells + 1, 0);
    cellOf_.resize(agents.size());
    for (size_t i = 0; i < agents.size(); ++i) {
        const Vec2 p = agents[i].position;
        const int cx = cellIndex(p.x, origin_.x, cell_, columns_);
        const int cy = cellIndex(p.y, origin_.y, cell_, rows_);
        cellOf_[i] = static_cast<uint32_t>(cy * columns_ + cx);
        ++cellStart_[cellOf_[i] + 1];
    }
    // Counts were stored one place late, so the running sum yields starts: cells holding 2, 0 and
    // 3 agents turn 0, 2, 0, 3 into 0, 2, 2, 5.
    for (size_t c = 1; c <= cells; ++c)
        cellStart_[c] += cellStart_[c - 1];
    order_.resize(agents.size());
    rankOf_.resize(agents.size());
    // Placed in agent order within each cell, so the pairs come out the same in every run.
    fill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < agents.size(); ++i) {
        // Advances a copy of the starts, because scanCell still needs cellStart_ intact.
        const uint32_t rank = fill_[cellOf_[i]]++;
        order_[rank] = static_cast<uint32_t>(i);
        rankOf_[i] = rank;
    }
}

void CrowdSolver::findPairs(const std::vector<Agent>& agents, float margin) {
    // Each pair once: the rest of the agent's own cell, then the four cells after it.
    static constexpr int kAfter[4][2] = {{1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (uint32_t agent : order_) {
        const int cx = static_cast<int>(cellOf_[agent] % static_cast<uint32_t>(columns_));
        const int cy = static_cast<int>(cellOf_[agent] / static_cast<uint32_t>(columns_));
        scanCell(agents, agent, cx, cy, true, margin);
        for (const auto& d : kAfter)
            scanCell(agents, agent, cx + d[0], cy + d[1], false, margin);
    }
}

void CrowdSolver::scanCell(const std::vector<Agent>& agents, uint32_t agent, int cx, int cy, bool sameCell,
                           float margin) {
    // Lets findPairs ask for neighbours beyond the grid's edge without checking.
    if (cx < 0 || cx >= columns_ || cy < 0 || cy >= rows_) return;
    const uint32_t cell = static_cast<uint32_t>(cy * columns_ + cx);
    // Starting after the agent's own rank avoids pairing it with itself or repeating a pair.
    const uint32_t begin = sameCell ? rankOf_[agent] + 1 : cellStart_[cell];
    const Agent& a = agents[agent];
    for (uint32_t r = begin; r < cellStart_[cell + 1]; ++r) {
        const uint32_t other = order_[r];
        const Agent& b = agents[other];
        // Without this skip the shares below would come out as 0 and 1, and the second unpushable
        // agent would be moved.
        if (!a.pushable && !b.pushable) continue;
        const float reach = a.radius + b.radius;
        const float near = reach + margin;
        if ((b.position - a.position).lengthSquared() >= near * near) continue;
        // Equal agents share a push; an unpushable one leaves all of it to the other.
        const float shareA = !a.pushable ? 0.0f : (b.pushable ? 0.5f : 1.0f);
        pairs_.push_back({rankOf_[agent], r, reach, shareA, 1.0f - shareA});
    }
}

// Nobody within reach: only the bounds may change a velocity.
void CrowdSolver::boundAlone(std::vector<Agent>& agents, float dt, Bounds& bounds) {
    for (size_t i = 0; i < agents.size(); ++i) {
        Agent& a = agents[i];
        if (!a.bounded) continue;
        const Vec2 target = a.position + a.velocity * dt;
        // A correction is a distance, so it becomes a speed: 0.1 units at dt 0.02 adds 5.
        a.velocity += bounds.clear(static_cast<uint32_t>(i), target, a.radius) / dt;
    }
}

void CrowdSolver::keepInBounds(const std::vector<Agent>& agents, Bounds& bounds) {
    for (size_t r = 0; r < agents.size(); ++r) {
        const Agent& a = agents[order_[r]];
        // The bounds are given the agent's index, not its rank.
        if (a.bounded) target_[r] += bounds.clear(order_[r], target_[r], a.radius);
    }
}

// By rank, so that the passes walk the targets in grid order.
void CrowdSolver::relax(const std::vector<Agent>& agents, float dt, Bounds* bounds) {
    target_.resize(agents.size());
    for (size_t r = 0; r < agents.size(); ++r) {
        const Agent& a = agents[order_[r]];
        target_[r] = a.position + (a.velocity + a.lastPush * kCarry) * dt;
    }
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Pair& p : pairs_) {
            const Vec2 d = target_[p.b] - target_[p.a];
            const float distanceSquared = d.lengthSquared();
            // The pair stays listed, since a later push may bring the two together again.
            if (distanceSquared >= p.reach * p.reach) continue;
            const float distance = std::sqrt(distanceSquared);
            const Vec2 n = distance > kCoincident ? d / distance : partingDirection(p.a, p.b);
            const Vec2 push = n * ((p.reach - distance) * kStiffness);
            // Targets change in place, so later pairs in the same pass see this shift. At reach 1
            // and distance 0.6 the push is 0.4: equal agents move 0.2 each, while beside an
            // unpushable one the other moves the full 0.4.
            target_[p.a] -= push * p.shareA;
            target_[p.b] += push * p.shareB;
        }
        if (bounds) keepInBounds(agents, *bounds);
    }
}

}  // namespace engine
