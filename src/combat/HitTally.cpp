/*
 * Forwards damage to the keeper's battle tally, dropping it without a keeper, and reads the
 * lost-life static.
 */
#include "combat/HitTally.h"

#include "combat/TallyKeeper.h"
#include "core/AppStatics.h"

void HitTally::count(int source, int amount) {
    if (TallyKeeper* keeper = TallyKeeper::Instance()) keeper->battleTally().addDamage(source, amount);
}

int HitTally::lostLife() {
    return AppStatics::current.game_del_hp;
}
