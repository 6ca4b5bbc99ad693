/*
 * Pins down how FixedClock turns calendar fields into Unix seconds, a weekday and a normalised
 * date. The tests build a clock, read it through now() and compare the fields; the last one moves
 * a single clock forwards and back, so each of its steps builds on the one before. Weekdays count
 * from 0 for Sunday.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/FixedClock.h"

using engine::FixedClock;
using engine::LocalDateTime;

namespace {

void expectFields(const LocalDateTime& t, int year, int month, int day, int hour, int minute, int second) {
    EXPECT_EQ(t.year, year);
    EXPECT_EQ(t.month, month);
    EXPECT_EQ(t.day, day);
    EXPECT_EQ(t.hour, hour);
    EXPECT_EQ(t.minute, minute);
    EXPECT_EQ(t.second, second);
}

}  // namespace

TEST(FixedClock, DateGivesUnixSecondsAndDayOfWeek) {
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t unix;
        int dayOfWeek;
    };
    // The cases reach before 1970, to one second past the 32-bit limit of 2147483647, and across
    // February of 1900 and 2100, which are no leap years although 2000 is.
    const Case cases[] = {
        {1970, 1, 1, 0, 0, 0, 0, 4},
        {2000, 2, 29, 12, 0, 0, 951825600, 2},
        {2024, 1, 31, 23, 59, 59, 1706745599, 3},
        {1969, 12, 31, 23, 59, 59, -1, 3},
        {2100, 3, 1, 0, 0, 0, 4107542400, 1},
        {1900, 1, 1, 0, 0, 0, -2208988800, 1},
        {2038, 1, 19, 3, 14, 8, 2147483648, 2},
    };
    for (const Case& c : cases) {
        const LocalDateTime t = FixedClock(c.year, c.month, c.day, c.hour, c.minute, c.second).now();
        EXPECT_EQ(t.unixSeconds, c.unix) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(t.dayOfWeek, c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        expectFields(t, c.year, c.month, c.day, c.hour, c.minute, c.second);
    }
    const LocalDateTime epoch = FixedClock().now();
    EXPECT_EQ(epoch.unixSeconds, 0);
    EXPECT_EQ(epoch.dayOfWeek, 4);
}

TEST(FixedClock, FieldsPastTheirRangeCarryOver) {
    expectFields(FixedClock(2023, 13, 1).now(), 2024, 1, 1, 0, 0, 0);
    // Month 0 is the month before January, so it falls back into the previous year.
    expectFields(FixedClock(2024, 0, 1).now(), 2023, 12, 1, 0, 0, 0);
    expectFields(FixedClock(2024, 1, 32).now(), 2024, 2, 1, 0, 0, 0);
    expectFields(FixedClock(2024, 2, 28, 23, 59, 60).now(), 2024, 2, 29, 0, 0, 0);
    expectFields(FixedClock(2023, 2, 28, 24, 0, 0).now(), 2023, 3, 1, 0, 0, 0);
}

TEST(FixedClock, AdvanceMovesEveryFieldConsistently) {
    FixedClock clock(2024, 1, 31, 23, 59, 59);
    clock.advance(1);
    expectFields(clock.now(), 2024, 2, 1, 0, 0, 0);
    EXPECT_EQ(clock.now().dayOfWeek, 4);
    EXPECT_EQ(clock.now().unixSeconds, 1706745600);

    clock.advance(29 * 86400);
    expectFields(clock.now(), 2024, 3, 1, 0, 0, 0);
    EXPECT_EQ(clock.now().dayOfWeek, 5) << "through the leap day";

    // Sixty days before 1 March 2024 is 1 January, as January and February have 31 + 29 days; the
    // extra second crosses into the old year.
    clock.advance(-(60 * 86400 + 1));
    expectFields(clock.now(), 2023, 12, 31, 23, 59, 59);
    EXPECT_EQ(clock.now().dayOfWeek, 0);
}
