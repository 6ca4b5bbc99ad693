#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "scene/art/ArtBook.h"

namespace scene {

// Sprites of everything that flies, each centred on its pivot. The hero's blades fly along +x (the
// way they are pushed at angle 0); enemy shots point up, the way their spawners
// turn them.
struct ProjectileArt {
    engine::SpritePtr swordFly;                   // a flying jian in a jade wake
    engine::SpritePtr swordBolt;                  // a crescent of sword energy that splits
    engine::SpritePtr bombFall;                   // the falling elixir bomb
    engine::SpritePtr bombMark;                   // where it will land: a golden target, not a warning
    std::vector<engine::SpritePtr> enemyBullets;  // darts in cinnabar, violet, ice, poison and amber
    engine::SpritePtr bossShot;                   // a spiked shard, pointing up
    engine::SpritePtr flame;                      // a jet of fire from its pivot at the left end, along +x
    engine::SpritePtr ringBlade;                  // a golden crescent blade of the hero's ring
    engine::SpritePtr auraRing;   // the frost aura round the hero, two units across at scale 1
    engine::SpritePtr shield;     // the golden bell of invincibility, two units across
    engine::SpritePtr swordRing;  // a broad blade of golden light, of the ring after it

    static ProjectileArt paint(ArtBook& book);
};

}  // namespace scene
