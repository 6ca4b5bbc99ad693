#include "combat/CollisionLayer.h"

#include <array>
#include <utility>

#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using Pair = std::pair<int, int>;
using L = CollisionLayer;

constexpr std::array<Pair, 11> kMeeting = {{
    {L::kHeroSolid, L::kEnemySolid},  // enemies push and touch the hero
    {L::kHeroSolid, L::kEnemyBody},   // the charger's strike while its solid collider is off
    {L::kHeroSolid, L::kEnemyShot},   // the giant hand
    {L::kHeroBody, L::kEnemyShot},    // enemy projectiles and poison areas
    {L::kPickup, L::kItem},
    {L::kHeroShot, L::kEnemyBody},
    {L::kHeroShot, L::kSide},
    {L::kEnemyShot, L::kSide},
    {L::kHeroShot, L::kWall},
    {L::kHeroSolid, L::kSide},   // the rim keeps the hero on the ground the camera shows
    {L::kEnemySolid, L::kSide},  // and a crowd the hero pushes, where his swords still reach
}};

// Thousands of triggers that only a few shapes ask about: the hero's attacks and his pick-up range.
constexpr std::array<int, 3> kOnGrid = {L::kEnemyBody, L::kItem, L::kEnemyShot};
// Enemies and their projectiles need no solver: the engine moves them, the crowd keeps the enemies apart
// and off the rim, and the hero's shapes and the rim find them on the grid.
constexpr std::array<int, 2> kMovedByEngine = {L::kEnemySolid, L::kEnemyShot};

}  // namespace

void CollisionLayer::apply(engine::PhysicsWorld& world) {
    for (int a = kFirst; a <= kLast; ++a)
        for (int b = a; b <= kLast; ++b)
            world.setLayerCollision(a, b, false);
    for (const auto& [a, b] : kMeeting)
        world.setLayerCollision(a, b, true);
    for (int other = 0; other < engine::LayerMatrix::kLayerCount; ++other)
        world.setLayerCollision(kBounds, other, false);
    for (int layer : kOnGrid)
        world.setLayerOnGrid(layer, true);
    for (int layer : kMovedByEngine)
        world.setLayerMovedByEngine(layer, true);
}
