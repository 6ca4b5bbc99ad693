/*
 * Burns an enemy while the flame's trigger overlaps its body, and passes the life each burn took
 * to the hit tally under the flame's source.
 */
#include "combat/SpFire.h"

#include <cassert>

#include "combat/EnemyGame.h"
#include "combat/HitTally.h"
#include "core/AppStatics.h"
#include "engine/physics/Collider.h"

void SpFire::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("enemy_body")) return;
    // The enemy keeps the half-second between burns.
    EnemyGame* enemy = other.gameObject().getComponentInParent<EnemyGame>();
    if (!enemy) return;
    assert(hit_source >= 0 && "a flame built with its source");
    // This runs for as long as the overlap lasts; a burn the enemy refuses takes no life, so the
    // tally is handed 0.
    HitTally::onEnemy(*enemy, hit_source, [&] { enemy->addHit_fire(AppStatics::current.base_atk_add); });
}
