#pragma once

#include <vector>

#include "engine/Json.h"

namespace sim {

struct SimReport;

// What many runs of one battle add up to: counts of each result and medians.
class SimSummary {
public:
    void add(const SimReport& report);
    engine::Json toJson() const;

private:
    int runs_ = 0;
    int wins_ = 0;
    int losses_ = 0;
    int timeouts_ = 0;
    std::vector<double> seconds_;
    std::vector<double> kills_;
    std::vector<double> levels_;
    std::vector<double> coins_;
};

}  // namespace sim
