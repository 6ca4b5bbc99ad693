#pragma once

namespace engine {
class PhysicsWorld;
}

// The physics layers of a battle and which of them meet. Only pairs that some rule tests are ever
// created: items meet only the pick-up range, projectiles never meet each other, and the thousands of
// enemy bodies meet only what hurts them.
struct CollisionLayer {
    static constexpr int kHeroSolid = 8;    // the hero's root, tagged "game_role"
    static constexpr int kHeroBody = 9;     // "role_body": enemy projectiles and areas
    static constexpr int kPickup = 10;      // the pick-up range
    static constexpr int kEnemySolid = 11;  // every enemy's root: touches the hero (the crowd keeps
                                            // enemies apart and off him)
    static constexpr int kEnemyBody = 12;   // "enemy_body": every hero attack
    static constexpr int kHeroShot = 13;    // the hero's projectiles, flames, aura, bombs
    static constexpr int kEnemyShot = 14;   // enemy projectiles, poison areas, giant hands
    static constexpr int kItem = 15;
    static constexpr int kSide = 16;    // "side": the arena's rim, where projectiles end
    static constexpr int kWall = 17;    // "bullet_wide": the screen-edge walls the orbs bounce on
    static constexpr int kBounds = 18;  // meets nothing: the ground's outline that confines the camera
    static constexpr int kFirst = kHeroSolid;
    static constexpr int kLast = kWall;

    // Turns every pair among these layers off, then on for the pairs above; kBounds meets no layer.
    static void apply(engine::PhysicsWorld& world);
};
