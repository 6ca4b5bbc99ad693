#pragma once

#include <cstddef>
#include <vector>

#include "engine/Json.h"

namespace sim {

// How a long battle wears on the process, one line for each period of battle time: the items on the
// ground and what they stand for, the enemies alive, the anonymous memory and the step times of the
// period just played.
class SoakReport {
public:
    // Periods of `minutes` of battle time; none when 0.
    explicit SoakReport(float minutes);

    bool due(long steps) const;
    // The line at the end of a period; the step times are those since the line before.
    engine::Json line(long steps, size_t items, long held, size_t alive, const std::vector<double>& step_ms);

private:
    long period_steps_ = 0;
    size_t from_ = 0;  // the first step time of the current period
};

}  // namespace sim
