/*
 * Starts the blades from two sides, the walking timer in `decide` and a touch that hurt the hero,
 * and both go through `startBlades`. `stepBlades` then turns the layer and counts the spin down on
 * its own, so the blades go on turning while the boss stands. The spin's angle, time and state
 * live in the enemy's `atk3_` fields.
 */
#include "combat/kinds/BladeBoss.h"

#include "combat/EnemyGame.h"
#include "core/StepTimer.h"
#include "engine/GameObject.h"

namespace {

using BladeState = EnemyGame::BladeState;

constexpr float kPatternInterval = 5.0f;  // seconds
constexpr float kSpinTime = 3.0f;         // seconds
constexpr float kTurn = 3.0f;             // degrees per step, counter-clockwise
constexpr float kFullTurn = 360.0f;

}  // namespace

bool BladeBoss::decide(EnemyGame& enemy, Spawner& /*spawner*/, const Sight& sight, float dt) const {
    if (!StepTimer::tick(enemy.counter_hand, dt, kPatternInterval)) return true;
    strike(enemy, sight);
    startBlades(enemy);
    return false;
}

void BladeBoss::afterTouch(EnemyGame& enemy) const {
    BossKind::afterTouch(enemy);
    startBlades(enemy);
}

void BladeBoss::startBlades(EnemyGame& enemy) {
    // Starting again during a spin refills the 3 seconds but keeps the angle, so the blades do not
    // jump.
    enemy.atk3_time = kSpinTime;
    enemy.atk3_state = BladeState::Spinning;
    showPart(enemy.atk_layer, true);
}

void BladeBoss::stepBlades(EnemyGame& enemy, float dt) {
    if (enemy.atk3_state != BladeState::Spinning) return;
    enemy.atk3_roation += kTurn;
    // At 3 degrees a step a turn takes 120 steps, and 357 is followed by 0.
    if (enemy.atk3_roation >= kFullTurn) enemy.atk3_roation = 0.0f;
    if (enemy.atk_layer) enemy.atk_layer->setLocalRotation(enemy.atk3_roation);
    enemy.atk3_time -= dt;
    if (enemy.atk3_time > 0.0f) return;
    enemy.atk3_roation = 0.0f;
    enemy.atk3_time = 0.0f;
    enemy.atk3_state = BladeState::Still;
    showPart(enemy.atk_layer, false);
}
