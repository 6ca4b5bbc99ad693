#pragma once

#include <vector>

namespace sim {

class Percentile {
public:
    Percentile() = delete;

    // The value at `fraction` (0..1) of the sorted values, interpolated between neighbours; 0 when
    // there are none.
    static double of(std::vector<double> values, double fraction);
};

}  // namespace sim
