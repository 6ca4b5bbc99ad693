/*
 * Drives a clock by frame lengths and by jumps of whole seconds, then reads the calendar time back
 * through fields. FixedClock only supplies the starting moment.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/FixedClock.h"
#include "platform/FrameClock.h"

namespace {

std::array<int, 6> fields(const engine::LocalDateTime& t) {
    return {t.year, t.month, t.day, t.hour, t.minute, t.second};
}

TEST(FrameClock, StartsAtTheGivenMomentAndKeepsPaceWithTheFrames) {
    platform::FrameClock clock(engine::FixedClock(2024, 12, 31, 23, 59, 58).now());
    EXPECT_EQ(fields(clock.now()), (std::array<int, 6>{2024, 12, 31, 23, 59, 58}));
    for (int i = 0; i < 59; ++i)
        clock.advance(1.0f / 60.0f);
    EXPECT_EQ(clock.now().second, 58) << "59 frames are not yet a second";
    // Sixty floats of 1/60 may add up to slightly less than a second, so a 61st frame makes sure
    // it has passed.
    clock.advance(1.0f / 60.0f);
    clock.advance(1.0f / 60.0f);
    clock.advance(0.0f);
    // A negative step is ignored; if it counted, the clock would show 54 instead of 59.
    clock.advance(-5.0f);
    EXPECT_EQ(clock.now().second, 59);
    clock.advance(1.0f);
    EXPECT_EQ(fields(clock.now()), (std::array<int, 6>{2025, 1, 1, 0, 0, 0}));
    EXPECT_EQ(clock.utcOffsetAt(0), 0);
}

TEST(FrameClock, MovesOnAcrossMonthAndLeapDay) {
    platform::FrameClock clock(engine::FixedClock(2024, 2, 28, 12, 0).now());
    clock.moveOn(engine::kSecondsPerDay);
    EXPECT_EQ(fields(clock.now()), (std::array<int, 6>{2024, 2, 29, 12, 0, 0}));
    // Thirty-six hours from noon on February 29 end at midnight as March 2 begins.
    clock.moveOn(engine::kSecondsPerDay + 3600 * 12);
    EXPECT_EQ(fields(clock.now()), (std::array<int, 6>{2024, 3, 2, 0, 0, 0}));
}

TEST(FrameClock, StopsAtTheLastSecondOfItsLastYear) {
    platform::FrameClock clock(engine::FixedClock(9999, 12, 30, 23, 59, 58).now());
    EXPECT_TRUE(clock.moveOn(engine::kSecondsPerDay));
    clock.advance(1.0f);
    EXPECT_EQ(fields(clock.now()), (std::array<int, 6>{9999, 12, 31, 23, 59, 59}));
    clock.advance(5.0f);
    for (int i = 0; i < 120; ++i)
        clock.advance(1.0f / 60.0f);
    EXPECT_EQ(fields(clock.now()), (std::array<int, 6>{9999, 12, 31, 23, 59, 59})) << "the frames stop there";
    // One second more would pass the end, so the jump is refused whole and not shortened to fit. A
    // jump of zero is still accepted there.
    EXPECT_FALSE(clock.moveOn(1));
    EXPECT_FALSE(clock.moveOn(9999 * engine::kSecondsPerDay));
    EXPECT_EQ(fields(clock.now()), (std::array<int, 6>{9999, 12, 31, 23, 59, 59})) << "a refused jump";
    EXPECT_TRUE(clock.moveOn(0));
}

}  // namespace
