/*
 * Keeps a trigger area on its boss at every physics step and poisons the hero while he stands in
 * it; until init() names the boss it does nothing.
 */
#include "combat/BossArea1.h"

#include "combat/EnemyGame.h"
#include "combat/HeroSight.h"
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
    HeroSight* sight = HeroSight::Instance();
    SpRole* hero = sight ? sight->hero() : nullptr;
    // Contact repeats while they overlap, so a hero already poisoned is not hit again.
    if (hero && !hero->is_poision) hero->beAttack(target_enemy->enemy_atk, SpRole::kPoisonHit);
}
