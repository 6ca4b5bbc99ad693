#include "combat/EnemyGame.h"

void EnemyGame::init() {}
void EnemyGame::addHit(int, int) {}
void EnemyGame::addHit_fire(int) {}
void EnemyGame::addHit_area(int) {}
void EnemyGame::addHit_flash(int, int) {}
void EnemyGame::dealHp() {}
void EnemyGame::dealColor(engine::Color) {}
void EnemyGame::turnLeft(bool) {}
void EnemyGame::makeEfxAct(int) {}
void EnemyGame::OnAnimationEvent(const std::string&) {}
void EnemyGame::physicsStep() {}
void EnemyGame::onCollisionStay(engine::Collider&) {}
void EnemyGame::onTriggerEnter(engine::Collider&) {}
