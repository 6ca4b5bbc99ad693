/*
 * Moves its object to the hero's position each physics step, and leaves it where it is while there
 * is no hero.
 */
#include "combat/PointLayer.h"

#include "combat/HeroSight.h"
#include "combat/SpRole.h"

void PointLayer::physicsStep() {
    HeroSight* sight = HeroSight::Instance();
    if (!sight) return;
    const SpRole* role = sight->hero();
    if (role) gameObject().setPosition(role->gameObject().position());
}
