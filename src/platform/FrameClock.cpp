/*
 * Feeds whole seconds to an inner clock and carries the rest: 0.75 plus 0.5 advances it by 1,
 * keeping 0.25.
 */
#include "platform/FrameClock.h"

#include <cmath>

namespace platform {

FrameClock::FrameClock(const engine::LocalDateTime& start)
    : clock_(start.year, start.month, start.day, start.hour, start.minute, start.second) {}

void FrameClock::advance(float seconds) {
    // The negated test also turns NaN away.
    if (!(seconds > 0.0f)) return;
    partSecond_ += seconds;
    const double whole = std::floor(partSecond_);
    partSecond_ -= whole;
    clock_.advance(static_cast<int64_t>(whole));
}

}  // namespace platform
