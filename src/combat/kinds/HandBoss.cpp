#include "combat/kinds/HandBoss.h"

#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "core/StepTimer.h"

namespace {

constexpr float kHandInterval = 4.0f;  // seconds

}  // namespace

bool HandBoss::decide(EnemyGame& enemy, UI_Game& game, const Sight& /*sight*/, float dt) const {
    if (StepTimer::tick(enemy.counter_hand, dt, kHandInterval)) game.addShowJsHand(enemy.enemy_atk);
    return true;
}
