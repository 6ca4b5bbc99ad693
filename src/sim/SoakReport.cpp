#include "sim/SoakReport.h"

#include <algorithm>
#include <cmath>

#include "platform/ProcessMemory.h"
#include "sim/Percentile.h"

namespace sim {

namespace {

constexpr double kStepsPerMinute = 3000.0;  // 60 s of 0.02 s steps

double rounded(double value, double digits) {
    return std::round(value * digits) / digits;
}

}  // namespace

SoakReport::SoakReport(float minutes)
    : period_steps_(std::lround(static_cast<double>(minutes) * kStepsPerMinute)) {}

bool SoakReport::due(long steps) const {
    return period_steps_ > 0 && steps > 0 && steps % period_steps_ == 0;
}

engine::Json SoakReport::line(long steps, size_t items, long held, size_t alive,
                              const std::vector<double>& step_ms) {
    const size_t from = std::min(from_, step_ms.size());
    const std::vector<double> period(step_ms.begin() + static_cast<std::ptrdiff_t>(from), step_ms.end());
    from_ = step_ms.size();
    return {{"soak", true},
            {"minute", rounded(static_cast<double>(steps) / kStepsPerMinute, 1000.0)},
            {"items", items},
            {"items_held", held},
            {"alive", alive},
            {"rss_anon_mb", rounded(platform::ProcessMemory::anonymousMb(), 10.0)},
            {"ms_per_step",
             {{"median", rounded(Percentile::of(period, 0.5), 1000.0)},
              {"p99", rounded(Percentile::of(period, 0.99), 1000.0)}}}};
}

}  // namespace sim
