/*
 * Returns true to let the enemy walk while the hero is 5 units away or more; nearer, it shoots,
 * sets the pause and returns false to stand.
 */
#include "combat/kinds/ShooterKind.h"

#include "combat/EnemyGame.h"
#include "combat/Spawner.h"

namespace {

constexpr float kShootRange = 5.0f;  // units
constexpr float kShotPause = 2.0f;   // seconds

}  // namespace

bool ShooterKind::decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float /*dt*/) const {
    if (sight.d >= kShootRange) return true;
    spawner.addBullet_enemy2(sight.e, enemy.enemy_atk, enemy.boss_index);
    enemy.makeEfxAct(EnemyGame::Act::AttackOnce);
    enemy.counter_delay = kShotPause;
    enemy.faceHero(sight.e, sight.h);
    return false;
}
