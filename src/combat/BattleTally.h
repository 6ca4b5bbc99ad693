#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "core/SkillIndex.h"
#include "engine/Time.h"

// What the hits of one battle did, by source: each attack skill and the pick-up bomb on the enemies,
// the giant hands on the hero; the time the hero spent invincible, and the time the battle ran until
// its result. For the end screen and the simulator's reports.
class BattleTally final {
public:
    static constexpr int kAttackSkills = SkillIndex::kAttackSkills;  // the first sources: attack skill index
    static constexpr int kBomb = kAttackSkills;
    static constexpr int kHands = kAttackSkills + 1;
    static constexpr int kSources = kAttackSkills + 2;

    // A source outside 0..kSources-1 counts nowhere: a stray index must not write past the tally.
    void addDamage(int source, int amount) {
        if (source < 0 || source >= kSources || amount <= 0) return;
        damage_[static_cast<size_t>(source)] += amount;
    }
    int64_t damage(int source) const {
        if (source < 0 || source >= kSources) return 0;
        return damage_[static_cast<size_t>(source)];
    }
    void addInvincibleSeconds(float seconds) { invincible_seconds_ += seconds; }
    float invincibleSeconds() const { return invincible_seconds_; }
    void addBattleStep() { ++battle_steps_; }
    int64_t battleSteps() const { return battle_steps_; }
    // Whole seconds of the physics steps counted, rounded: a sum of float step lengths would drift.
    int battleSeconds() const {
        return static_cast<int>(
            std::lround(static_cast<double>(battle_steps_) * engine::Time::kFixedDeltaTime));
    }
    void reset() { *this = BattleTally{}; }

private:
    std::array<int64_t, kSources> damage_{};
    float invincible_seconds_ = 0.0f;
    int64_t battle_steps_ = 0;
};
