/*
 * Adds damage to the running battle's tally and reads the hero's lost life; without a battle
 * nothing is counted.
 */
#include "combat/HitTally.h"

#include "battle/UI_Game.h"
#include "core/App.h"

void HitTally::count(int source, int amount) {
    if (UI_Game* game = UI_Game::Instance()) game->tally.addDamage(source, amount);
}

int HitTally::lostLife() {
    return App::game_del_hp;
}
