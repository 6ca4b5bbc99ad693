#include "combat/BossArea1.h"

#include "combat/EnemyGame.h"

void BossArea1::init(EnemyGame& boss) {
    target_enemy = &boss;
}
void BossArea1::physicsStep() {}
void BossArea1::onTriggerStay(engine::Collider&) {}
