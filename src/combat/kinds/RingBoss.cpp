/*
 * Lets the boss pass on to walking while the hero is 7 units away or more; nearer, it fires a
 * ring, sets its pause and turns to him, returning false.
 */
#include "combat/kinds/RingBoss.h"

#include "combat/EnemyGame.h"
#include "combat/Spawner.h"

namespace {

constexpr float kRingRange = 7.0f;  // units
constexpr float kRingPause = 2.0f;  // seconds
constexpr float kBerserkRingPause = 1.0f;
constexpr float kRingSpacing = 60.0f;  // degrees
constexpr float kBerserkRingSpacing = 30.0f;

}  // namespace

bool RingBoss::decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float /*dt*/) const {
    if (sight.d >= kRingRange) return true;
    const bool berserk = enemy.baozou_state == EnemyGame::BaozouState::Berserk;
    enemy.counter_delay = berserk ? kBerserkRingPause : kRingPause;
    // Full rings at these spacings hold 360 / 60 = 6 shots, or 360 / 30 = 12.
    spawner.addBullet_boss2(sight.e, enemy.enemy_atk, berserk ? kBerserkRingSpacing : kRingSpacing);
    enemy.makeEfxAct(EnemyGame::Act::AttackOnce);
    enemy.faceHero(sight.e, sight.h);
    return false;
}
