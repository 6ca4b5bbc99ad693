/*
 * Gathers the results of many runs: `add` counts the outcome and stores one value per run in each
 * list, and `toJson` reduces the lists to medians without changing them, so it can be called
 * between additions.
 */
#include "sim/SimSummary.h"

#include "sim/Percentile.h"
#include "sim/SimReport.h"

namespace sim {

namespace {

double median(const std::vector<double>& values) {
    return Percentile::of(values, 0.5);
}

}  // namespace

void SimSummary::add(const SimReport& report) {
    ++runs_;
    // A result outside these three texts would count as a run only.
    if (report.result == "win") ++wins_;
    if (report.result == "lose") ++losses_;
    if (report.result == "timeout") ++timeouts_;
    seconds_.push_back(report.seconds());
    kills_.push_back(report.kills);
    levels_.push_back(report.level);
    coins_.push_back(report.coins);
}

engine::Json SimSummary::toJson() const {
    // Timeouts stay in the divisor: 6 wins in 10 runs give 0.6 even if one run timed out. No runs
    // give 0.
    const double rate = runs_ > 0 ? static_cast<double>(wins_) / runs_ : 0.0;
    return {{"summary", true},
            {"runs", runs_},
            {"wins", wins_},
            {"losses", losses_},
            {"timeouts", timeouts_},
            {"win_rate", rate},
            {"median_seconds", median(seconds_)},
            {"median_kills", median(kills_)},
            {"median_level", median(levels_)},
            {"median_coins", median(coins_)}};
}

}  // namespace sim
