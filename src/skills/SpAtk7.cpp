#include "skills/SpAtk7.h"

#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "combat/HitTally.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "core/SkillIndex.h"
#include "engine/physics/Collider.h"
#include "skills/SkillCatalogue.h"

namespace {

int tallySource() {
    return SkillCatalogue::attack(SkillIndex::kAura).tally;
}

}  // namespace

void SpAtk7::physicsStep() {
    UI_Game* game = UI_Game::Instance();
    if (!game || !game->sp_role) return;
    const engine::Vec3 hero = game->heroPosition();
    if (gameObject().position() != hero) gameObject().setPosition(hero);
}

void SpAtk7::onTriggerStay(engine::Collider& other) {
    if (!other.gameObject().compareTag("enemy_body")) return;
    EnemyGame* enemy = other.gameObject().getComponentInParent<EnemyGame>();
    if (!enemy) return;
    // The enemy keeps the half-second between hits.
    HitTally::onEnemy(*enemy, tallySource(), [&] { enemy->addHit_area(App::base_atk_add); });
}
