#pragma once

#include <cstdint>

namespace engine {

inline constexpr int64_t kSecondsPerDay = 86400;

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 4;  // 0 Sunday .. 6 Saturday
    int64_t unixSeconds = 0;

    // The date and time read as UTC, in seconds since 1970-01-01 00:00:00 (proleptic Gregorian);
    // fields past their range carry over (month 13 is January of the next year).
    int64_t secondsAsUtc() const;
    // The UTC date and time of an instant.
    static LocalDateTime fromUtcSeconds(int64_t unixSeconds);
};

// Wall-clock date and time in the device's zone; only the platform reads the real clock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime now() const = 0;
    // Seconds east of UTC that the device's zone had at an instant; a clock without a zone is UTC.
    virtual int utcOffsetAt(int64_t unixSeconds) const {
        (void)unixSeconds;
        return 0;
    }
};

}  // namespace engine
