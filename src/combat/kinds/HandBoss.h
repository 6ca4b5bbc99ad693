#pragma once

#include "combat/kinds/BossKind.h"

// Pattern 0: calls the giant hands every 4 seconds with its attack, and keeps walking.
class HandBoss final : public BossKind {
public:
    bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const override;
};
