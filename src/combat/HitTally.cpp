#include "combat/HitTally.h"

#include "combat/TallyKeeper.h"
#include "core/App.h"

void HitTally::count(int source, int amount) {
    if (TallyKeeper* keeper = TallyKeeper::Instance()) keeper->battleTally().addDamage(source, amount);
}

int HitTally::lostLife() {
    return App::game_del_hp;
}
