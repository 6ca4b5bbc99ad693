#include "combat/SpFire.h"

#include "combat/EnemyGame.h"
#include "combat/HitTally.h"
#include "core/AppStatics.h"
#include "core/SkillIndex.h"
#include "engine/physics/Collider.h"
#include "skills/SkillCatalogue.h"

namespace {

int tallySource() {
    return SkillCatalogue::attack(SkillIndex::kFlames).tally;
}

}  // namespace

void SpFire::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("enemy_body")) return;
    // The enemy keeps the half-second between burns.
    EnemyGame* enemy = other.gameObject().getComponentInParent<EnemyGame>();
    if (!enemy) return;
    HitTally::onEnemy(*enemy, tallySource(), [&] { enemy->addHit_fire(AppStatics::current.base_atk_add); });
}
