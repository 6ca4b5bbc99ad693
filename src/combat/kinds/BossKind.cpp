/*
 * Makes the boss stand by writing the enemy's `counter_delay`, 2 seconds for a pattern's strike
 * and 1 for a touch.
 */
#include "combat/kinds/BossKind.h"

#include "combat/EnemyGame.h"

namespace {

constexpr float kPatternPause = 2.0f;  // seconds
constexpr float kTouchPause = 1.0f;

}  // namespace

void BossKind::afterTouch(EnemyGame& enemy) const {
    enemy.makeEfxAct(EnemyGame::Act::AttackOnce);
    // Set, not added: it replaces whatever is left of an earlier pause.
    enemy.counter_delay = kTouchPause;
}

void BossKind::strike(EnemyGame& enemy, const Sight& sight) {
    enemy.counter_delay = kPatternPause;
    enemy.makeEfxAct(EnemyGame::Act::AttackOnce);
    enemy.faceHero(sight.e, sight.h);
}
