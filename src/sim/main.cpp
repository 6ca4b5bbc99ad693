#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "sim/SimOptions.h"
#include "sim/SimRunner.h"

int main(int argc, char** argv) {
    sim::SimOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "wuxia-sim: %s\n%s\n", error.c_str(), sim::SimOptions::usage());
        return 2;
    }
    if (options.help) {
        std::printf("%s\n", sim::SimOptions::usage());
        return 0;
    }
    try {
        sim::SimRunner runner(options);
        runner.runAll(std::cout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "wuxia-sim: %s\n", e.what());
        return 1;
    }
    return 0;
}
