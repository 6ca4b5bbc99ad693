/*
 * Moves to its boss on every physics step and hits the hero with the boss's current attack while
 * he stands inside.
 */
#include "combat/BossArea1.h"

#include "battle/UI_Game.h"
#include "combat/EnemyGame.h"
#include "combat/SpRole.h"
#include "engine/physics/Collider.h"

namespace {}

void BossArea1::init(EnemyGame& boss) {
    target_enemy = &boss;
}

void BossArea1::physicsStep() {
    if (target_enemy) gameObject().setPosition(target_enemy->gameObject().position());
}

void BossArea1::onTriggerStay(engine::Collider& other) {
    if (!target_enemy || !other.gameObject().compareTag("role_body")) return;
    UI_Game* game = UI_Game::Instance();
    SpRole* hero = game ? game->sp_role.get() : nullptr;
    // Contact is reported again while it lasts, so a hero already poisoned is skipped.
    if (hero && !hero->is_poision) hero->beAttack(target_enemy->enemy_atk, SpRole::kPoisonHit);
}
