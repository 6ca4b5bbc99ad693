#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace engine {

// A clock that stands still until told otherwise, for tests. Its zone is UTC: unixSeconds and the
// date fields always describe the same instant.
class FixedClock final : public Clock {
public:
    // 1970-01-01 00:00:00, a Thursday.
    FixedClock() = default;
    FixedClock(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    LocalDateTime now() const override { return now_; }

    // Fields past their range carry over (month 13 is January of the next year, second 60 the next
    // minute).
    void set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    void setUnixSeconds(int64_t unixSeconds);
    // Moves the clock by whole seconds, backwards when negative.
    void advance(int64_t seconds) { setUnixSeconds(now_.unixSeconds + seconds); }

private:
    LocalDateTime now_;
};

}  // namespace engine
