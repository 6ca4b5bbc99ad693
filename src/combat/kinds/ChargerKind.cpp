/*
 * Takes the charger from its walk into a charge and back. `decide` starts the wind-up once the
 * hero is near enough, and `stepCharge` then moves `chongji_state` from WindUp to Run to None,
 * with `chongji_time` timing both phases. `in_attack` stays at Charge for the whole of it and
 * returns to Free with the last step of the run. The direction is taken once, at the start of the
 * wind-up, so the hero can step out of its way.
 */
#include "combat/kinds/ChargerKind.h"

#include "combat/EnemyGame.h"
#include "combat/Spawner.h"
#include "core/StepTimer.h"

namespace {

using Act = EnemyGame::Act;
using AttackState = EnemyGame::AttackState;
using ChargeState = EnemyGame::ChargeState;

constexpr float kChargeRange = 5.0f;  // units
constexpr float kWindUpTime = 2.0f;   // seconds
constexpr float kRunTime = 1.0f;      // seconds
// Over the 1 second of the run this makes about 10 units, twice the range that starts a charge.
constexpr float kRunSpeed = 10.0f;    // units per second
constexpr float kMinLength = 0.00001f;

}  // namespace

// The indicator hangs under the battle's hun_layer, not under the enemy, so that it does not turn with it.
void ChargerKind::initParts(EnemyGame& enemy, Spawner& spawner) const {
    // When the spawner has no mark to give, the field is left as it was, and the code below copes
    // with an empty one.
    if (engine::GameObject* mark = spawner.addEnemyToward(enemy.gameObject().position()))
        enemy.en_toawrd = mark;
    showPart(enemy.en_toawrd, false);
}

bool ChargerKind::decide(EnemyGame& enemy, Spawner& /*spawner*/, const Sight& sight, float /*dt*/) const {
    if (sight.d >= kChargeRange) return true;
    startCharge(enemy, sight);
    return false;
}

void ChargerKind::startCharge(EnemyGame& enemy, const Sight& sight) {
    const engine::Vec3 e = sight.e;
    const engine::Vec3 h = sight.h;
    enemy.makeEfxAct(Act::Idle);
    enemy.chongji_state = ChargeState::WindUp;
    enemy.chongji_time = 0.0f;
    enemy.in_attack = AttackState::Charge;
    enemy.chongjiDir = {h.x - e.x, h.y - e.y, 0.0f};
    enemy.faceHero(e, h);
    // The charge is already set up at this point, so without a mark it still runs, only
    // unannounced.
    if (!enemy.en_toawrd) return;
    const float theta = engine::angleFromUp(enemy.chongjiDir.xy());
    enemy.en_toawrd->setActive(true);
    enemy.en_toawrd->setPosition(e);
    // The angle is negated when the hero stands to the right, so that the mark leans to his side.
    enemy.en_toawrd->setRotation(e.x < h.x ? -theta : theta);
}

void ChargerKind::stepCharge(EnemyGame& enemy, float dt) {
    if (enemy.chongji_state == ChargeState::WindUp) {
        if (!StepTimer::tick(enemy.chongji_time, dt, kWindUpTime)) return;
        enemy.chongji_state = ChargeState::Run;
        enemy.makeEfxAct(Act::AttackLoop);
        showPart(enemy.en_toawrd, false);
        // Turned solid again in the step that ends the run; the two calls have to stay paired.
        enemy.setSolid(false);
        return;
    }
    if (enemy.chongji_state != ChargeState::Run) return;
    // The step in which the run ends still runs.
    if (StepTimer::tick(enemy.chongji_time, dt, kRunTime)) {
        enemy.chongji_state = ChargeState::None;
        enemy.in_attack = AttackState::Free;
        enemy.makeEfxAct(Act::Idle);
        enemy.setSolid(true);
    }
    const engine::Vec2 dir = enemy.chongjiDir.xy();
    const float length = dir.length();
    // If the hero stood right on the enemy at the aim there is no direction to run in, and
    // dividing by the length would fail.
    if (length <= kMinLength) return;
    // Scales the aim to the run's speed whatever its length: (3, 4) has length 5 and gives (6, 8).
    enemy.setVelocity(dir * (kRunSpeed / length));
}
