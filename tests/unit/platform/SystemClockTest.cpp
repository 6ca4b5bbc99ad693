/*
 * Checks the conversion to local time against a second calendar implementation in UTC, then in a
 * zone eight hours ahead. The zone is process-wide state, so each test builds a ZoneOverride first
 * and converts while it lives; the destructor puts the old zone back for whatever runs next.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/FixedClock.h"
#include "platform/SystemClock.h"

using platform::SystemClock;

namespace {

// Sets the process's zone for one test and puts the old one back.
class ZoneOverride {
public:
    explicit ZoneOverride(const char* zone) {
        // Copied into a string at once, because setenv may invalidate the pointer getenv returned.
        // An unset TZ leaves old_ without a value, which the destructor tells apart from one set
        // to empty text.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneOverride() {
        if (old_)
            setenv("TZ", old_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    ZoneOverride(const ZoneOverride&) = delete;
    ZoneOverride& operator=(const ZoneOverride&) = delete;

private:
    std::optional<std::string> old_;
};

}  // namespace

TEST(SystemClock, AgreesWithFixedClockInUtcOverThreeCenturies) {
    ZoneOverride utc("UTC0");
    engine::FixedClock fixed;
    // Steps of 37 days, 1 hour and 7 seconds from 1900 up to 2200, so weekday, hour and second
    // shift between samples.
    for (int64_t t = -2208988800; t < 7258118400; t += 86400 * 37 + 3607) {
        const engine::LocalDateTime local = SystemClock::localTime(t);
        fixed.setUnixSeconds(t);
        const engine::LocalDateTime f = fixed.now();
        ASSERT_EQ(local.year, f.year) << t;
        ASSERT_EQ(local.month, f.month) << t;
        ASSERT_EQ(local.day, f.day) << t;
        ASSERT_EQ(local.hour, f.hour) << t;
        ASSERT_EQ(local.minute, f.minute) << t;
        ASSERT_EQ(local.second, f.second) << t;
        ASSERT_EQ(local.dayOfWeek, f.dayOfWeek) << t;
        ASSERT_EQ(local.unixSeconds, t);
    }
}

TEST(SystemClock, ShowsTheDevicesZone) {
    // POSIX zone strings count westward, so -8 lies east: 16:00 UTC on Wednesday 31 January reads
    // 00:00 on Thursday 1 February, weekday 4 with Sunday as 0.
    ZoneOverride beijing("CST-8");
    const engine::LocalDateTime t = SystemClock::localTime(1706716800);  // 2024-01-31 16:00 UTC
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.month, 2);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.dayOfWeek, 4);
    EXPECT_EQ(t.unixSeconds, 1706716800) << "the instant itself does not move";

    const int64_t before = std::time(nullptr);
    const engine::LocalDateTime now = SystemClock().now();
    EXPECT_GE(now.unixSeconds, before);
    EXPECT_LE(now.unixSeconds, before + 2);
}
