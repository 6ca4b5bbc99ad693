#include "sim/SimRunner.h"

#include <utility>

#include "sim/SimSummary.h"

namespace sim {

SimRunner::SimRunner(SimOptions options) : SimRunner(std::move(options), BattleSim::Art::paint()) {}

SimRunner::SimRunner(SimOptions options, BattleSim::Art art)
    : options_(std::move(options)), art_(std::move(art)) {}

SimReport SimRunner::runOne(uint32_t seed, std::ostream* soak) {
    BattleSim battle(options_, seed, art_, soak);
    return battle.run();
}

void SimRunner::runAll(std::ostream& out, std::ostream* soak) {
    SimSummary summary;
    for (int k = 0; k < options_.runs; ++k) {
        const SimReport report = runOne(options_.seed + static_cast<uint32_t>(k), soak);
        out << report.toJson().dump() << '\n' << std::flush;
        summary.add(report);
    }
    if (options_.runsGiven) out << summary.toJson().dump() << '\n' << std::flush;
}

}  // namespace sim
