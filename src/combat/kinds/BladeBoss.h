#pragma once

#include "combat/kinds/BossKind.h"

// Pattern 3: every 5 seconds of walking, and whenever its touch hurts the hero, its blade layer
// (`atk_layer`) shows and spins for 3 seconds.
class BladeBoss final : public BossKind {
public:
    bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const override;
    void afterTouch(EnemyGame& enemy) const override;

    // A step of the blades' timer, run for every enemy whatever its state.
    static void stepBlades(EnemyGame& enemy, float dt);

private:
    static void startBlades(EnemyGame& enemy);
};
