/*
 * Runs a timer that drops a shot through a spawner method chosen at construction, and returns true
 * whatever the timer says, so dropping never stops the walk.
 */
#include "combat/kinds/TrailKind.h"

#include "combat/EnemyGame.h"
#include "combat/Spawner.h"
#include "core/StepTimer.h"

bool TrailKind::decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const {
    if (StepTimer::tick(enemy.counter_delay, dt, interval_)) (spawner.*leave_)(sight.e, enemy.enemy_atk);
    return true;
}

void TrailKind::onDeath(EnemyGame& enemy, Spawner& spawner, engine::Vec3 e) const {
    if (last_at_death_) (spawner.*leave_)(e, enemy.enemy_atk);
}
