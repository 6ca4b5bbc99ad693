#pragma once

#include <cstdint>
#include <ostream>

#include "sim/BattleSim.h"
#include "sim/SimOptions.h"
#include "sim/SimReport.h"

namespace sim {

// Plays the runs the options ask for, one fresh game each, sharing the painted art between them.
class SimRunner {
public:
    explicit SimRunner(SimOptions options);
    SimRunner(SimOptions options, BattleSim::Art art);

    SimReport runOne(uint32_t seed, std::ostream* soak = nullptr);
    // One JSON line per run, seeds options.seed onwards, then the summary line when --runs was given;
    // the soak lines of --soak-every go to `soak`.
    void runAll(std::ostream& out, std::ostream* soak = nullptr);

private:
    SimOptions options_;
    BattleSim::Art art_;
};

}  // namespace sim
