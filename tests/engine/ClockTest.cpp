/*
 * Pins the conversion between clock ticks and Unix seconds in both directions, using a virtual
 * clock held at fixed times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Clock.h"

using engine::Clock;

TEST(ClockTest, TicksCountFromYearOneAndFollowTheLocalOffset) {
    engine::VirtualClock clock(0.0, 3600);
    EXPECT_EQ(clock.UtcNowTicks(), Clock::TICKS_AT_UNIX_EPOCH);
    EXPECT_EQ(clock.LocalNowTicks(), Clock::TICKS_AT_UNIX_EPOCH + 3600 * Clock::TICKS_PER_SECOND);
    clock.SetUtc(1.5);
    EXPECT_EQ(clock.UtcNowSeconds(), 1);
    // Half a second survives in ticks (1.5 s is 15000000) although UtcNowSeconds drops it.
    EXPECT_EQ(clock.UtcNowTicks(), Clock::TICKS_AT_UNIX_EPOCH + 15000000);
    EXPECT_DOUBLE_EQ(Clock::TicksToUnixSeconds(clock.UtcNowTicks()), 1.5);
}

TEST(ClockTest, TickConversionSaturatesInsteadOfOverflowing) {
    EXPECT_GT(Clock::UnixSecondsToTicks(1e300), Clock::UnixSecondsToTicks(1e10));
    EXPECT_LT(Clock::UnixSecondsToTicks(-1e300), 0);
    // NaN has no side to saturate to, so it maps to the epoch.
    EXPECT_EQ(Clock::UnixSecondsToTicks(std::nan("")), Clock::TICKS_AT_UNIX_EPOCH);
}
