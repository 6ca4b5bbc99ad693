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

    SimReport runOne(uint32_t seed);
    // One JSON line per run, seeds options.seed onwards, then the summary line when --runs was given.
    void runAll(std::ostream& out);

private:
    SimOptions options_;
    BattleSim::Art art_;
};

}  // namespace sim
