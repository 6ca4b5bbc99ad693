#pragma once

#include "combat/kinds/EnemyKind.h"

// Kinds 4 and 11: asleep where it stands, facing a random way, with its colliders off and out of the
// skills' sight, until the hero comes within its range; awake it walks like any other.
class LurkerKind final : public EnemyKind {
public:
    // `range` in units; `ownBar`: the life bar shows while awake (a boss's bar is the battle's).
    constexpr LurkerKind(float range, bool ownBar) : range_(range), own_bar_(ownBar) {}

    void initParts(EnemyGame& enemy, Spawner& spawner) const override;
    bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const override;

private:
    float range_;
    bool own_bar_;
};
