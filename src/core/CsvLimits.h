#pragma once

// Bounds that keep every product the readers form (life × multiplier, coins × video factor, counts
// summed over a minute) far inside an int; the tables' cell forms use them.
struct CsvLimits {
    static constexpr int kMaxCount = 100000;      // enemies of one minute's stream or big wave
    static constexpr int kMaxValue = 1000000;     // life, attack, attributes, experience, coins
    static constexpr double kMaxFactor = 1000.0;  // a minute's life and attack multipliers
    static constexpr double kMaxSpeed = 100.0;    // units per second
    static constexpr double kMaxSkill = 10000.0;  // counts, seconds, percentages and factors of attack skills
};
