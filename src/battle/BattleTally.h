#pragma once

#include <array>
#include <cstdint>

// What the hero's hits did in one battle, by source: each attack skill, the pick-up bomb and the
// giant hands; and the battle time spent invincible. For the end screen and the simulator's reports.
class BattleTally final {
public:
    static constexpr int kAttackSkills = 10;  // sources 0..9: attack skill index
    static constexpr int kBomb = 10;
    static constexpr int kHands = 11;
    static constexpr int kSources = 12;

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
    void reset() { *this = BattleTally{}; }

private:
    std::array<int64_t, kSources> damage_{};
    float invincible_seconds_ = 0.0f;
};
