/*
 * Keeps the aura centred on the hero and passes hits to the enemies overlapping it, counted under
 * the aura's tally source.
 */
#include "skills/SpAtk7.h"

#include "combat/EnemyGame.h"
#include "combat/HeroSight.h"
#include "combat/HitTally.h"
#include "combat/SpRole.h"
#include "core/AppStatics.h"
#include "core/SkillIndex.h"
#include "engine/physics/Collider.h"
#include "skills/SkillCatalogue.h"

namespace {

int tallySource() {
    return SkillCatalogue::attack(SkillIndex::kAura).tally;
}

}  // namespace

void SpAtk7::physicsStep() {
    HeroSight* sight = HeroSight::Instance();
    if (!sight || !sight->hero()) return;
    const engine::Vec3 hero = sight->heroPosition();
    // Writes the position only when it differs, so a standing hero causes no move.
    if (gameObject().position() != hero) gameObject().setPosition(hero);
}

void SpAtk7::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("enemy_body")) return;
    // The tag sits on the body's collider, while the enemy component is looked up from there
    // through its parents.
    EnemyGame* enemy = other.gameObject().getComponentInParent<EnemyGame>();
    if (!enemy) return;
    // The enemy keeps the half-second between hits.
    HitTally::onEnemy(*enemy, tallySource(), [&] { enemy->addHit_area(AppStatics::current.base_atk_add); });
}
