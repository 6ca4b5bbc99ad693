/*
 * Physics steps put the aura on the hero, and trigger-stay contacts offer a hit that the enemy
 * itself may turn down.
 */
#include "skills/SpAtk7.h"

#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "combat/SpRole.h"
#include "core/App.h"
#include "engine/physics/Collider.h"

namespace {

constexpr int kSkill = 7;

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
    const int atk = App::base_atk_add;
    // A false return means the hit was not taken, so the tally counts only the damage of accepted
    // hits.
    if (!enemy->addHit_area(atk)) return;
    if (UI_Game* game = UI_Game::Instance()) game->tally.addDamage(kSkill, atk);
}
