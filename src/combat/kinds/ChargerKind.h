#pragma once

#include "combat/kinds/EnemyKind.h"

// Kind 1: within 5 units it winds up for 2 seconds, its indicator aimed at the hero, then runs 10 units
// a second for 1 second the way it aimed, its solid collider off and taking no hits.
class ChargerKind final : public EnemyKind {
public:
    void initParts(EnemyGame& enemy, Spawner& spawner) const override;
    bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const override;
    // Its solid collider is off while it runs, so the run strikes the hero it meets this way.
    bool strikesOnContact() const override { return true; }

    // A charging step, from the wind-up to the end of the run.
    static void stepCharge(EnemyGame& enemy, float dt);

private:
    static void startCharge(EnemyGame& enemy, const Sight& sight);
};
