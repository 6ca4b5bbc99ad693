/*
 * Holds the answers of a kind that decides nothing: it walks on every step, does not strike on
 * contact, and adds nothing at init, touch or death.
 */
#include "combat/kinds/EnemyKind.h"

#include "engine/GameObject.h"

void EnemyKind::initParts(EnemyGame& /*enemy*/, Spawner& /*spawner*/) const {}

bool EnemyKind::decide(EnemyGame& /*enemy*/, Spawner& /*spawner*/, const Sight& /*sight*/,
                       float /*dt*/) const {
    return true;
}

bool EnemyKind::strikesOnContact() const {
    return false;
}

void EnemyKind::afterTouch(EnemyGame& /*enemy*/) const {}

void EnemyKind::onDeath(EnemyGame& /*enemy*/, Spawner& /*spawner*/, engine::Vec3 /*e*/) const {}

void EnemyKind::showPart(const engine::Ref<engine::GameObject>& part, bool shown) {
    // Parts are optional, so an empty reference is passed over.
    if (part) part->setActive(shown);
}
