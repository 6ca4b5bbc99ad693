/*
 * Turns the command line into checked options. Each flag is registered with a handler that tests
 * its value and stores it, or fills in the error and refuses; reading the arguments then runs
 * these handlers. Rules that involve two flags are tested only after everything has been read, so
 * the order on the command line doesn't matter. Values that depend on the game's tables are
 * checked here only for their form, and HeroSetup tests the rest when it applies them.
 */
#include "sim/SimOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "app/FlagReader.h"
#include "core/StageTable.h"
#include "sim/Bot.h"
#include "sim/ChoicePolicy.h"

namespace sim {

namespace {

using app::FlagReader;

constexpr int kMaxLevel = 9;  // the level table's rows

// Listed one by one because the numbers have a gap: 4 to 99 are refused.
constexpr std::array<int, 6> kFights = {0, 1, 2, 3, 100, 101};
constexpr float kMaxMinutes = 24.0f * 60.0f;  // a day of battle time
constexpr int kMaxRuns = 100000;

// A flag whose value must be a number that `fits`; `wants` says what fits.
template <class T, class Fits>
FlagReader::Take numberIn(std::string_view flag, T& out, std::string_view wants, Fits fits) {
    // The handler runs later, when the flags are read: `out` is held by reference and must still
    // exist then, and `flag` and `wants` are views, so pass string literals. The number is written
    // to `out` before `fits` sees it, so a refused value stays there and the options count only if
    // parse() returns true.
    return [flag, &out, wants, fits](std::string_view value, std::string& error) {
        if (!FlagReader::number(value, out) || !fits(out)) return FlagReader::bad(error, flag, wants, value);
        return true;
    };
}

bool isFight(int fight) {
    return std::find(kFights.begin(), kFights.end(), fight) != kFights.end();
}

}  // namespace

const char* SimOptions::usage() {
    return "usage: wuxia-sim [--fight 0|1|2|3|100|101] [--stars 0..3] [--seed K] [--runs R] [--minutes M] "
           "[--level 1..9] [--debug] [--god] [--bot idle|kite] [--choice first|random|greedy] [--save-dir "
           "DIR] [--data DIR] [--loadout ITEM:STARS,...] [--elixirs K,...] [--skill9 N] [--soak-every M] | "
           "wuxia-sim --replay FILE";
}

bool SimOptions::parse(int argc, const char* const* argv, std::string& error) {
    // An empty value reaches the handlers as a value, which is why the folder and file flags below
    // test for it themselves.
    FlagReader flags(FlagReader::EmptyValue::IsAValue);
    flags.toggle("--debug", debug).toggle("--god", god).toggle("--help", help).toggle("-h", help);
    flags.value("--fight", numberIn("--fight", fight, "0, 1, 2, 3, 100 or 101", isFight));
    flags.value("--stars", numberIn("--stars", stars, "0..3",
                                    [](int s) { return s >= 0 && s <= StageTable::kMaxStars; }));
    flags.value("--level",
                numberIn("--level", level, "1..9", [](int l) { return l >= 1 && l <= kMaxLevel; }));
    // Any value that reads as a uint32_t will do here; the upper end depends on --runs and is
    // tested last.
    flags.value("--seed", numberIn("--seed", seed, "a non-negative number", [](uint32_t) { return true; }));
    flags.value("--runs", [this](std::string_view value, std::string& e) {
        // Records that the flag was present, which the number alone can't tell when it equals the
        // default.
        runsGiven = true;
        return numberIn("--runs", runs, "1..100000", [](int r) { return r >= 1 && r <= kMaxRuns; })(value, e);
    });
    flags.value("--minutes",
                numberIn("--minutes", minutes, "a number of minutes above 0 and at most 1440",
                         [](float m) { return std::isfinite(m) && m > 0.0f && m <= kMaxMinutes; }));
    flags.value("--soak-every",
                numberIn("--soak-every", soakEvery, "a number of minutes above 0 and at most 1440",
                         [](float m) { return std::isfinite(m) && m > 0.0f && m <= kMaxMinutes; }));
    flags.value("--bot", [this](std::string_view value, std::string& e) {
        // The bot is built only to test the name and is dropped at once; the option keeps the
        // name.
        if (!Bot::make(value)) return FlagReader::bad(e, "--bot", Bot::kNames, value);
        bot = value;
        return true;
    });
    flags.value("--choice", [this](std::string_view value, std::string& e) {
        if (!ChoicePolicy::fromName(value))
            return FlagReader::bad(e, "--choice", ChoicePolicy::kNames, value);
        choice = value;
        return true;
    });
    flags.value("--save-dir", [this](std::string_view value, std::string& e) {
        if (value.empty()) return FlagReader::bad(e, "--save-dir", "a folder", value);
        saveDir = value;
        return true;
    });
    flags.value("--replay", [this](std::string_view value, std::string& e) {
        if (value.empty()) return FlagReader::bad(e, "--replay", "a recording", value);
        replay = value;
        return true;
    });
    flags.value("--data", [this](std::string_view value, std::string& e) {
        if (value.empty()) return FlagReader::bad(e, "--data", "a folder", value);
        dataDir = value;
        return true;
    });
    flags.value("--loadout", [this](std::string_view value, std::string& e) {
        // The parser fills this in before its first check, so the text is ready for the error on
        // every refusal.
        std::string wants;
        if (!HeroSetup::parseLoadout(value, hero.loadout, wants))
            return FlagReader::bad(e, "--loadout", wants, value);
        return true;
    });
    flags.value("--elixirs", [this](std::string_view value, std::string& e) {
        std::string wants;
        if (!HeroSetup::parseElixirs(value, hero.elixirs, wants))
            return FlagReader::bad(e, "--elixirs", wants, value);
        return true;
    });
    flags.value("--skill9", [this](std::string_view value, std::string& e) {
        // Read into a local first, so that skill9 gets a value only from a good number. Level 0
        // counts as given, unlike leaving the flag out.
        int orbLevel = 0;
        if (!FlagReader::number(value, orbLevel) || orbLevel < 0)
            return FlagReader::bad(e, "--skill9", "a level of 0 or more", value);
        hero.skill9 = orbLevel;
        return true;
    });
    if (!flags.read(argc, argv, error)) return false;
    if (!saveDir.empty() && !hero.empty()) {
        error = "--loadout, --elixirs and --skill9 set up a fresh save, not one in --save-dir";
        return false;
    }
    // The last run's seed, seed + runs - 1, must fit in 32 bits. Subtracting from the maximum
    // avoids a sum that would wrap round and pass: with 10 runs the largest seed taken is
    // 4294967286, whose last run uses 4294967295. The cast relies on runs being at least 1.
    if (seed > std::numeric_limits<uint32_t>::max() - static_cast<uint32_t>(runs - 1)) {
        error = "--seed " + std::to_string(seed) + " with --runs " + std::to_string(runs) +
                " runs past the largest seed";
        return false;
    }
    return true;
}

}  // namespace sim
