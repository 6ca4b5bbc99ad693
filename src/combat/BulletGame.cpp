#include "combat/BulletGame.h"

void BulletGame::init(bool is_us) {
    bullet_us = is_us;
}
void BulletGame::physicsStep() {}
void BulletGame::onTriggerEnter(engine::Collider&) {}
void BulletGame::onTriggerStay(engine::Collider&) {}
