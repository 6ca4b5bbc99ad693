#include "combat/SpFire.h"

#include "combat/EnemyGame.h"
#include "core/App.h"
#include "engine/physics/Collider.h"

void SpFire::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("enemy_body")) return;
    // The enemy keeps the half-second between burns.
    if (EnemyGame* enemy = other.gameObject().getComponentInParent<EnemyGame>())
        enemy->addHit_fire(App::base_atk_add);
}
