#pragma once

#include "combat/kinds/BossKind.h"

// Pattern 1: every 5 seconds of walking its poison area (`boss1_layer`) grows by a tenth of its scale.
class AreaBoss final : public BossKind {
public:
    bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const override;
};
