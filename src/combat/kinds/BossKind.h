#pragma once

#include "combat/kinds/EnemyKind.h"

// The patterns of kind 10, picked by `boss_index`. A pattern's attack and a touch that hurts the
// hero both stand the boss for a while.
class BossKind : public EnemyKind {
public:
    void afterTouch(EnemyGame& enemy) const override;

protected:
    // The attack pose of a timed pattern: faces the hero and stands 2 seconds.
    static void strike(EnemyGame& enemy, const Sight& sight);
};
