/*
 * Holds one instant that moves only when set; calendar fields pass through seconds and back, so
 * carried-over fields and the weekday come out consistent.
 */
#include "engine/FixedClock.h"

namespace engine {

FixedClock::FixedClock(int year, int month, int day, int hour, int minute, int second) {
    set(year, month, day, hour, minute, second);
}

void FixedClock::set(int year, int month, int day, int hour, int minute, int second) {
    setUnixSeconds(LocalDateTime{year, month, day, hour, minute, second}.secondsAsUtc());
}

void FixedClock::setUnixSeconds(int64_t unixSeconds) {
    now_ = LocalDateTime::fromUtcSeconds(unixSeconds);
}

}  // namespace engine
