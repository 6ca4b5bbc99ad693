#include "sim/SimOptions.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "sim/Bot.h"
#include "sim/ChoicePolicy.h"

namespace sim {

namespace {

constexpr int kMaxLevel = 9;  // the level table's rows

constexpr std::array<int, 6> kFights = {0, 1, 2, 3, 100, 101};
constexpr int kMaxStars = 3;
constexpr float kMaxMinutes = 24.0f * 60.0f;  // a day of battle time
constexpr int kMaxRuns = 100000;
constexpr std::array<std::string_view, 9> kValueFlags = {
    "--fight", "--stars", "--level", "--seed", "--runs", "--minutes", "--bot", "--choice", "--save-dir"};

template <class T>
bool number(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool bad(std::string& error, std::string_view flag, std::string_view wants, std::string_view value) {
    error = std::string(flag) + " wants " + std::string(wants) + ", not '" + std::string(value) + "'";
    return false;
}

}  // namespace

const char* SimOptions::usage() {
    return "usage: wuxia-sim [--fight 0|1|2|3|100|101] [--stars 0..3] [--seed K] [--runs R] [--minutes M] "
           "[--level 1..9] [--debug] [--god] [--bot idle|kite] [--choice first|random|greedy] [--save-dir "
           "DIR]";
}

bool SimOptions::parse(int argc, const char* const* argv, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--debug") {
            debug = true;
            continue;
        }
        if (flag == "--god") {
            god = true;
            continue;
        }
        if (flag == "--help" || flag == "-h") {
            help = true;
            continue;
        }
        if (std::find(kValueFlags.begin(), kValueFlags.end(), flag) == kValueFlags.end()) {
            error = "unknown flag " + std::string(flag);
            return false;
        }
        // A flag in place of the value means the value was left out.
        if (i + 1 >= argc || std::string_view(argv[i + 1]).starts_with("--")) {
            error = std::string(flag) + " needs a value";
            return false;
        }
        if (!takeValue(flag, argv[++i], error)) return false;
    }
    if (seed > std::numeric_limits<uint32_t>::max() - static_cast<uint32_t>(runs - 1)) {
        error = "--seed " + std::to_string(seed) + " with --runs " + std::to_string(runs) +
                " runs past the largest seed";
        return false;
    }
    return true;
}

bool SimOptions::takeValue(std::string_view flag, std::string_view value, std::string& error) {
    if (flag == "--fight") {
        if (!number(value, fight) || std::find(kFights.begin(), kFights.end(), fight) == kFights.end())
            return bad(error, flag, "0, 1, 2, 3, 100 or 101", value);
    } else if (flag == "--stars") {
        if (!number(value, stars) || stars < 0 || stars > kMaxStars) return bad(error, flag, "0..3", value);
    } else if (flag == "--level") {
        if (!number(value, level) || level < 1 || level > kMaxLevel) return bad(error, flag, "1..9", value);
    } else if (flag == "--seed") {
        if (!number(value, seed)) return bad(error, flag, "a non-negative number", value);
    } else if (flag == "--runs") {
        if (!number(value, runs) || runs < 1 || runs > kMaxRuns) return bad(error, flag, "1..100000", value);
        runsGiven = true;
    } else if (flag == "--minutes") {
        if (!number(value, minutes) || !std::isfinite(minutes) || minutes <= 0.0f || minutes > kMaxMinutes)
            return bad(error, flag, "a number of minutes above 0 and at most 1440", value);
    } else if (flag == "--bot") {
        if (!Bot::make(value)) return bad(error, flag, "idle or kite", value);
        bot = value;
    } else if (flag == "--choice") {
        if (!ChoicePolicy::fromName(value)) return bad(error, flag, "first, random or greedy", value);
        choice = value;
    } else if (flag == "--save-dir") {
        if (value.empty()) return bad(error, flag, "a folder", value);
        saveDir = value;
    }
    return true;
}

}  // namespace sim
