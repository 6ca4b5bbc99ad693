/*
 * Turns Unix seconds into local calendar fields and zone offsets through localtime_r.
 */
#include "platform/SystemClock.h"

#include <ctime>

namespace platform {

engine::LocalDateTime SystemClock::now() const {
    return localTime(std::time(nullptr));
}

int SystemClock::utcOffsetAt(int64_t unixSeconds) const {
    const auto when = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // The offset is in seconds east of UTC, 28800 for UTC+8, and 0 when the conversion fails.
    if (!localtime_r(&when, &local)) return 0;
    return static_cast<int>(local.tm_gmtoff);
}

engine::LocalDateTime SystemClock::localTime(int64_t unixSeconds) {
    const auto when = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    engine::LocalDateTime out;
    out.unixSeconds = unixSeconds;
    if (!localtime_r(&when, &local)) return out;
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    out.year = local.tm_year + 1900;
    out.month = local.tm_mon + 1;
    out.day = local.tm_mday;
    out.hour = local.tm_hour;
    out.minute = local.tm_min;
    out.second = local.tm_sec;
    out.dayOfWeek = local.tm_wday;
    return out;
}

}  // namespace platform
