/*
 * Works out the rim's four sides from kInside and bounds positions and velocities by them, each
 * axis on its own.
 */
#include "combat/ArenaEdge.h"

#include <algorithm>

namespace {

constexpr float kLeft = ArenaEdge::kInside.x;
constexpr float kRight = ArenaEdge::kInside.x + ArenaEdge::kInside.w;
constexpr float kBottom = ArenaEdge::kInside.y;
constexpr float kTop = ArenaEdge::kInside.y + ArenaEdge::kInside.h;

// The speed along one axis that keeps `at` + speed x dt within [lo, hi].
float cut(float at, float speed, float lo, float hi, float dt) {
    const float next = at + speed * dt;
    // From 20.00 at speed 5 with dt 0.02 the step would reach 20.10; the rim at 20.05 cuts it to
    // 2.5. A walker already past gets 0, never a push back.
    if (next > hi) return std::max(0.0f, (hi - at) / dt);
    if (next < lo) return std::min(0.0f, (lo - at) / dt);
    return speed;
}

}  // namespace

engine::Vec2 ArenaEdge::clamp(engine::Vec2 feet) {
    return {std::clamp(feet.x, kLeft, kRight), std::clamp(feet.y, kBottom, kTop)};
}

engine::Vec2 ArenaEdge::keepInside(engine::Vec2 feet, engine::Vec2 velocity, float dt) {
    if (dt <= 0.0f) return velocity;
    return {cut(feet.x, velocity.x, kLeft, kRight, dt), cut(feet.y, velocity.y, kBottom, kTop, dt)};
}
