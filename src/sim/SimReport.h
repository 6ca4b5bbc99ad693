#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "combat/BattleTally.h"
#include "engine/Json.h"
#include "sim/MinuteStats.h"

namespace sim {

// The record of one simulated battle, written out as one JSON object.
struct SimReport {
    struct Skill {
        int index = 0;
        int level = 0;
    };

    int fight = 0;
    int stars = 0;
    uint32_t seed = 0;
    std::string bot;
    std::string choice;
    bool debug = false;
    bool god = false;
    std::string result;  // "win", "lose" or "timeout"
    long steps = 0;      // physics steps of battle until the result or the cap
    std::optional<long> boss_born_step;
    std::optional<long> boss_died_step;
    int kills = 0;
    int level = 1;
    int coins = 0;
    // The hero's totals at the result, with what the battle's skills added.
    int attack = 0;
    int inner = 0;  // 内力, which each hit's attack loses
    int life = 0;
    int life_max = 0;
    std::vector<Skill> skills;
    BattleTally tally;  // the battle's own at the result
    std::vector<MinuteStats> per_minute;
    std::vector<double> step_ms;  // real time of each battle step's frame

    using Damage = std::array<int64_t, BattleTally::kSources>;

    static double secondsOf(long steps);
    // Every attack skill's damage under its index, learned or not, then the pick-up bomb's and the
    // giant hands'.
    static engine::Json damageJson(const Damage& bySource);
    double seconds() const { return secondsOf(steps); }
    engine::Json toJson() const;
};

}  // namespace sim
