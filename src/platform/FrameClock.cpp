/*
 * Turns frame lengths into whole seconds on a fixed clock, holding back the fraction, and lets
 * neither frames nor jumps carry it past the end of kLastYear.
 */
#include "platform/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

int64_t lastSecond() {
    return engine::LocalDateTime{FrameClock::kLastYear, 12, 31, 23, 59, 59}.secondsAsUtc();
}

}  // namespace

FrameClock::FrameClock(const engine::LocalDateTime& start)
    : clock_(start.year, start.month, start.day, start.hour, start.minute, start.second) {}

void FrameClock::advance(float seconds) {
    // Drops NaN as well as zero and less.
    if (!(seconds > 0.0f)) return;
    partSecond_ += seconds;
    // With 0.75 held back, a frame of 0.5 makes 1.25: the clock gains 1 and 0.25 stays.
    const double whole = std::floor(partSecond_);
    partSecond_ -= whole;
    const int64_t left = std::max<int64_t>(lastSecond() - clock_.now().unixSeconds, 0);
    clock_.advance(std::min(static_cast<int64_t>(whole), left));
}

bool FrameClock::moveOn(int64_t seconds) {
    if (seconds > lastSecond() - clock_.now().unixSeconds) return false;
    clock_.advance(seconds);
    return true;
}

}  // namespace platform
