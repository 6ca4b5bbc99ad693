/*
 * Copies the hero's position every physics step; without a battle or hero the object stays where
 * it is.
 */
#include "combat/PointLayer.h"

#include "battle/UI_Game.h"
#include "combat/SpRole.h"

void PointLayer::physicsStep() {
    const UI_Game* game = UI_Game::Instance();
    if (!game) return;
    const SpRole* role = game->sp_role.get();
    if (role) gameObject().setPosition(role->gameObject().position());
}
