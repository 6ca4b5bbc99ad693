#pragma once

#include "combat/BattleTally.h"
#include "combat/HubFace.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}
class EnemyGame;

// What the enemies and the effects spawn in the battle: each a copy of one of the battle's templates
// under one of its layers. A part returns none while its template is missing.
class Spawner : public HubFace<Spawner> {
public:
    // The charger's aim mark, and the area boss's poison ground, at `pos`.
    virtual engine::GameObject* addEnemyToward(engine::Vec3 pos) = 0;
    virtual engine::GameObject* addBossArea(engine::Vec3 pos) = 0;
    // The flash of a hit on the hero, `offset` from his origin.
    virtual engine::GameObject* addRoleHit(engine::GameObject& hero, engine::Vec3 offset) = 0;

    virtual void addBullet_enemy2(engine::Vec3 pos, int t_atk, int index) = 0;
    virtual void addBullet_boss2(engine::Vec3 pos, int t_atk, float angle) = 0;
    virtual void addBullet_enemy5(engine::Vec3 pos, int t_atk) = 0;
    virtual void addBullet_enemy12(engine::Vec3 pos, int t_atk) = 0;
    virtual void addGameEnemy(int index, engine::Vec3 pos) = 0;
    virtual void addDead(EnemyGame& t_sp, float t_scale) = 0;
    // `source` is the tally source its hits count to: the pick-up bomb unless attack skill 2 drops it.
    virtual void addDanBomb(engine::Vec3 pos, int t_atk, float t_scale, int source = BattleTally::kBomb) = 0;
    virtual void addShowJsHand(int t_atk) = 0;
    virtual void addSpsHand(engine::Vec3 pos, int t_atk) = 0;
};
