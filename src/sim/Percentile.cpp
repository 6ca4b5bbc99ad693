/*
 * Sorts its own copy of the values, so the caller's list keeps its order.
 */
#include "sim/Percentile.h"

#include <algorithm>
#include <cmath>

namespace sim {

double Percentile::of(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // For 10, 20, 30, 40 and a fraction of 0.5 this is 1.5, halfway between 20 and 30, which gives
    // 25.
    const double at = std::clamp(fraction, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const size_t below = static_cast<size_t>(std::floor(at));
    // At fraction 1 the lower index is already the last, so the upper one is held there.
    const size_t above = std::min(below + 1, values.size() - 1);
    const double share = at - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * share;
}

}  // namespace sim
