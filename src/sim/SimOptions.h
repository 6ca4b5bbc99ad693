#pragma once

#include <cstdint>
#include <string>

#include "sim/HeroSetup.h"

namespace sim {

// The simulator's flags. One run is one battle of a fresh game; --runs R plays seeds seed .. seed+R-1.
struct SimOptions {
    static constexpr float kDefaultMinutes = 30.0f;

    int fight = 0;                    // --fight N: App::game_fight_index (0..3, 100, 101)
    int stars = 0;                    // --stars S: the stage's saved stars before the battle (0..3)
    int level = -1;                   // --level L: the hero's cultivation level 1..9; -1: as saved
    uint32_t seed = 1;                // --seed K
    int runs = 1;                     // --runs R
    bool runsGiven = false;           // --runs was on the line: a summary follows the runs
    float minutes = kDefaultMinutes;  // --minutes M: a cap on battle time
    bool debug = false;               // --debug: App::is_debug
    bool god = false;                 // --god: the hero takes no damage
    std::string bot = "idle";         // --bot idle|kite
    std::string choice = "first";     // --choice first|random|greedy
    std::string saveDir;              // --save-dir DIR: saved progress in DIR; empty: in memory
    std::string replay;               // --replay FILE: a recording of the game played again instead
    std::string dataDir;              // --data DIR: the tables from DIR; empty: the built-in folder
    HeroSetup hero;                   // --loadout, --elixirs, --skill9: into a fresh save
    float soakEvery = 0.0f;           // --soak-every M: a soak line every M battle minutes; 0: none
    bool help = false;

    // False with `error` set on an unknown flag or a missing or bad value (a value left out before the
    // next flag is missing, not taken as the value; minutes must be finite, above 0 and at most a day;
    // so must --soak-every's).
    // The hero's setup goes into a fresh save only: a save directory would keep it for the next run.
    bool parse(int argc, const char* const* argv, std::string& error);
    static const char* usage();
};

}  // namespace sim
