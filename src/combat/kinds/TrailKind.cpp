#include "combat/kinds/TrailKind.h"

#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "core/StepTimer.h"

bool TrailKind::decide(EnemyGame& enemy, UI_Game& game, const Sight& sight, float dt) const {
    if (StepTimer::tick(enemy.counter_delay, dt, interval_)) (game.*leave_)(sight.e, enemy.enemy_atk);
    return true;
}

void TrailKind::onDeath(EnemyGame& enemy, UI_Game& game, engine::Vec3 e) const {
    if (last_at_death_) (game.*leave_)(e, enemy.enemy_atk);
}
