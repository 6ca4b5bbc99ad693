/*
 * Lets the boss walk until its five-second timer fires, then strikes and enlarges the area layer
 * in that same step.
 */
#include "combat/kinds/AreaBoss.h"

#include "combat/EnemyGame.h"
#include "core/StepTimer.h"
#include "engine/GameObject.h"

namespace {

constexpr float kPatternInterval = 5.0f;  // seconds
constexpr float kAreaGrowth = 0.1f;       // of the scale

}  // namespace

bool AreaBoss::decide(EnemyGame& enemy, Spawner& /*spawner*/, const Sight& sight, float dt) const {
    if (!StepTimer::tick(enemy.counter_hand, dt, kPatternInterval)) return true;
    strike(enemy, sight);
    // Adds a fixed 0.1 and does not compound: a scale of 1.0 goes to 1.1, then 1.2.
    enemy.boss1_area += kAreaGrowth;
    if (enemy.boss1_layer) enemy.boss1_layer->setLocalScale({enemy.boss1_area, enemy.boss1_area, 1.0f});
    return false;
}
