/*
 * Keeps the enemy asleep, idle and with its colliders off, until the hero comes within `range_`,
 * and puts it back to sleep when he leaves.
 */
#include "combat/kinds/LurkerKind.h"

#include "combat/EnemyGame.h"
#include "engine/Random.h"

void LurkerKind::initParts(EnemyGame& enemy, Spawner& /*spawner*/) const {
    showPart(enemy.en_canvas, false);
    enemy.turnLeft(engine::Random::range(0, 2) == 0);
}

bool LurkerKind::decide(EnemyGame& enemy, Spawner& /*spawner*/, const Sight& sight, float /*dt*/) const {
    const bool woken = sight.d < range_;
    enemy.setColliders(woken);
    // `initParts` hides the canvas in either case; without `own_bar_` it is not shown again here.
    if (own_bar_) showPart(enemy.en_canvas, woken);
    if (!woken) enemy.makeEfxAct(EnemyGame::Act::Idle);
    enemy.can_be_attack = woken;
    return woken;
}
