#pragma once

#include "combat/kinds/EnemyKind.h"

// Kind 2: within 5 units it fires the shot its variant (`boss_index`) picks and stands 2 seconds.
class ShooterKind final : public EnemyKind {
public:
    bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const override;
};
