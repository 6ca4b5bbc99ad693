/*
 * Calls for hands on a four-second timer and returns true every time, so unlike the striking
 * patterns it neither stops nor turns for its attack.
 */
#include "combat/kinds/HandBoss.h"

#include "combat/EnemyGame.h"
#include "combat/Spawner.h"
#include "core/StepTimer.h"

namespace {

constexpr float kHandInterval = 4.0f;  // seconds

}  // namespace

bool HandBoss::decide(EnemyGame& enemy, Spawner& spawner, const Sight& /*sight*/, float dt) const {
    if (StepTimer::tick(enemy.counter_hand, dt, kHandInterval)) spawner.addShowJsHand(enemy.enemy_atk);
    return true;
}
