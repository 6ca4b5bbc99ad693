#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>

#include "app/FlagReader.h"
#include "sim/ReplayRun.h"
#include "sim/SimOptions.h"
#include "sim/SimRunner.h"

int main(int argc, char** argv) {
    sim::SimOptions options;
    if (const std::optional<int> exit = app::FlagReader::readOrExit("wuxia-sim", options, argc, argv))
        return *exit;
    if (!options.replay.empty()) return sim::ReplayRun(options.replay, options.saveDir).run(std::cout);
    try {
        sim::SimRunner runner(options);
        runner.runAll(std::cout, &std::cerr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wuxia-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
