#pragma once

#include <cstdint>

#include "engine/Clock.h"

namespace platform {

// The device's wall clock in its own time zone.
class SystemClock final : public engine::Clock {
public:
    engine::LocalDateTime now() const override;
    int utcOffsetAt(int64_t unixSeconds) const override;
    // An instant given in Unix seconds, as the device's zone shows it.
    static engine::LocalDateTime localTime(int64_t unixSeconds);
};

}  // namespace platform
