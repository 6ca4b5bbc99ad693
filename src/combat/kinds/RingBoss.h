#pragma once

#include "combat/kinds/BossKind.h"

// Pattern 2: within 7 units it fires a ring of shots and stands; berserk, the ring is twice as dense and
// the stand half as long.
class RingBoss final : public BossKind {
public:
    bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const override;
};
