#include "sim/KiteBot.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "combat/ArenaEdge.h"
#include "sim/BattleView.h"

namespace sim {

namespace {

constexpr engine::Rect kInside = ArenaEdge::kInside;  // where the hero's feet can go
constexpr float kRimMargin = 2.0f;                    // world units from the rim at which it counts as near
constexpr float kInwardPull = 0.5f;  // how hard a circling hero leans back towards the centre
constexpr float kEnemyReach = 2.0f;  // world units at which an enemy starts to push
constexpr float kBossReach = 5.0f;
constexpr float kShotReach = 2.5f;
constexpr float kItemReach = 6.0f;   // world units within which an item is worth the walk
constexpr float kSameItem = 0.5f;    // world units an item may move in a step (pulled) and stay the goal
constexpr float kHuntReach = 2.5f;   // walk at stragglers further than this (lurkers wake at 3)
constexpr size_t kStragglers = 20;   // so few left that hunting them is safe
constexpr float kQuietReach = 6.0f;  // nothing closer than this: the field round the hero is clear
constexpr float kRowSlack = 0.4f;    // world units off the nearest enemy's row that are close enough
constexpr float kFaceLean = 0.01f;   // sideways share of the move that lines up, to face the enemy
// Below the hero's smallest stick length: he turns without taking a step.
constexpr float kTurnOnly = 1.0e-6f;
constexpr float kTiny = 1.0e-8f;

float dot(engine::Vec2 a, engine::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// Away from `from`, strongest next to it, nothing from `reach` on.
engine::Vec2 pushFrom(engine::Vec2 hero, engine::Vec2 from, float reach) {
    const engine::Vec2 away = hero - from;
    const float distance = away.length();
    if (distance >= reach || distance < kTiny) return {};
    return away / distance * ((reach - distance) / reach);
}

std::optional<engine::Vec2> nearest(const std::vector<engine::Vec2>& points, engine::Vec2 hero, float reach) {
    std::optional<engine::Vec2> best;
    float bestSquared = reach * reach;
    for (const engine::Vec2 p : points) {
        const float d = (p - hero).lengthSquared();
        if (d >= bestSquared) continue;
        bestSquared = d;
        best = p;
    }
    return best;
}

}  // namespace

engine::Vec2 KiteBot::steer(const BattleView& view) {
    const engine::Vec2 push = threatPush(view);
    if (push.lengthSquared() > kTiny) {
        // Fleeing turns the swords away from the chasers; they turn back for each volley.
        if (view.swords_due) return turnToNearest(view);
        return dodge(view.hero, push.normalized());
    }
    if (std::optional<engine::Vec2> item = itemGoal(view)) {
        const engine::Vec2 to = *item - view.hero;
        if (to.lengthSquared() > kTiny) return to.normalized();
    }
    return faceNearest(view);
}

std::optional<engine::Vec2> KiteBot::itemGoal(const BattleView& view) {
    std::optional<engine::Vec2> kept;
    if (item_goal_) kept = nearest(view.items, *item_goal_, kSameItem);
    if (kept && (*kept - view.hero).lengthSquared() >= kItemReach * kItemReach) kept.reset();
    item_goal_ = kept ? kept : nearest(view.items, view.hero, kItemReach);
    return item_goal_;
}

engine::Vec2 KiteBot::threatPush(const BattleView& view) {
    engine::Vec2 push;
    for (const BattleView::Enemy& e : view.enemies)
        push += pushFrom(view.hero, e.pos, e.boss ? kBossReach : kEnemyReach);
    for (const engine::Vec2 shot : view.shots)
        push += pushFrom(view.hero, shot, kShotReach);
    return push;
}

engine::Vec2 KiteBot::dodge(engine::Vec2 hero, engine::Vec2 flight) {
    const engine::Vec2 out = rimNormal(hero);
    if (out.lengthSquared() < kTiny || dot(flight, out) <= 0.0f) return flight;
    // Cornered: run along the rim around the centre, the way the flight leans.
    engine::Vec2 tangent = engine::Vec2{-hero.y, hero.x}.normalized();
    if (dot(tangent, flight) < 0.0f) tangent = -tangent;
    return (tangent - out.normalized() * kInwardPull).normalized();
}

engine::Vec2 KiteBot::rimNormal(engine::Vec2 hero) {
    engine::Vec2 out;
    if (hero.x > kInside.x + kInside.w - kRimMargin) out.x += 1.0f;
    if (hero.x < kInside.x + kRimMargin) out.x -= 1.0f;
    if (hero.y > kInside.y + kInside.h - kRimMargin) out.y += 1.0f;
    if (hero.y < kInside.y + kRimMargin) out.y -= 1.0f;
    return out;
}

const BattleView::Enemy* KiteBot::nearestEnemy(const BattleView& view) {
    const BattleView::Enemy* best = nullptr;
    float bestSquared = 0.0f;
    for (const BattleView::Enemy& e : view.enemies) {
        const float d = (e.pos - view.hero).lengthSquared();
        if (best && d >= bestSquared) continue;
        best = &e;
        bestSquared = d;
    }
    return best;
}

engine::Vec2 KiteBot::faceNearest(const BattleView& view) {
    const BattleView::Enemy* best = nearestEnemy(view);
    if (!best) return {};
    const engine::Vec2 to = best->pos - view.hero;
    // Stragglers and sleeping lurkers keep a stage from being won: go and find them.
    const float d2 = to.lengthSquared();
    const bool fewLeft = view.enemies.size() <= kStragglers && d2 > kHuntReach * kHuntReach;
    if (fewLeft || best->asleep || d2 > kQuietReach * kQuietReach) return to.normalized();
    const float side = best->pos.x < view.hero.x ? -1.0f : 1.0f;
    const float dy = best->pos.y - view.hero.y;
    if (std::fabs(dy) > kRowSlack) return engine::Vec2{side * kFaceLean, dy}.normalized();
    return {side * kTurnOnly, 0.0f};
}

engine::Vec2 KiteBot::turnToNearest(const BattleView& view) {
    const BattleView::Enemy* best = nearestEnemy(view);
    if (!best) return {};
    return {best->pos.x < view.hero.x ? -kTurnOnly : kTurnOnly, 0.0f};
}

}  // namespace sim
