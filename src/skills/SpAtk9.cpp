/*
 * Moves the orb on each physics step and sorts what it touches by tag: enemy bodies are hit,
 * screen walls turn it.
 */
#include "skills/SpAtk9.h"

#include "combat/EnemyGame.h"
#include "combat/HitTally.h"
#include "core/AppStatics.h"
#include "core/SkillIndex.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "skills/SkillAll.h"
#include "skills/SkillCatalogue.h"

namespace {

int tallySource() {
    return SkillCatalogue::attack(SkillIndex::kTouchingOrb).tally;
}

}  // namespace

void SpAtk9::physicsStep() {
    travel(kSpeed);
}

void SpAtk9::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& target = other.gameObject();
    if (target.compareTag("enemy_body")) {
        hit(target);
        return;
    }
    if (target.compareTag("bullet_wide")) turnAt(target);
}

void SpAtk9::hit(const engine::GameObject& body) {
    EnemyGame* enemy = body.getComponentInParent<EnemyGame>();
    const SkillAll* skill = record();
    if (!enemy || !skill) return;
    // The factor is truncated before the multiplication: an attack of 10 with a value of 2.9 deals
    // 20, not 29, and a value below 1 deals 0.
    const int damage = AppStatics::current.base_atk_add * static_cast<int>(skill->skill_value[2]);
    HitTally::onEnemy(*enemy, tallySource(), [&] { enemy->addHit(damage, EnemyGame::kOrdinaryNumber); });
}
