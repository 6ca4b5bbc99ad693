#pragma once

#include "combat/kinds/EnemyKind.h"

// Kinds 5 and 12: walk and leave a poison shot at their spot at a fixed interval; kind 5 leaves one
// more where it dies.
class TrailKind final : public EnemyKind {
public:
    using Leave = void (Spawner::*)(engine::Vec3 pos, int t_atk);

    // `interval` in seconds, timed on `counter_delay`; `leave` spawns the shot.
    constexpr TrailKind(float interval, Leave leave, bool lastAtDeath)
        : interval_(interval), leave_(leave), last_at_death_(lastAtDeath) {}

    bool decide(EnemyGame& enemy, Spawner& spawner, const Sight& sight, float dt) const override;
    void onDeath(EnemyGame& enemy, Spawner& spawner, engine::Vec3 e) const override;

private:
    float interval_;
    Leave leave_;
    bool last_at_death_;
};
