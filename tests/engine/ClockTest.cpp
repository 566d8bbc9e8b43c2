#include <gtest/gtest.h>

#include "engine/Clock.h"

using engine::Clock;

TEST(ClockTest, TicksCountFromYearOneAndFollowTheLocalOffset) {
    engine::VirtualClock clock(0.0, 3600);
    EXPECT_EQ(clock.UtcNowTicks(), Clock::TICKS_AT_UNIX_EPOCH);
    EXPECT_EQ(clock.LocalNowTicks(), Clock::TICKS_AT_UNIX_EPOCH + 3600 * Clock::TICKS_PER_SECOND);
    clock.SetUtc(1.5);
    EXPECT_EQ(clock.UtcNowSeconds(), 1);
    EXPECT_EQ(clock.UtcNowTicks(), Clock::TICKS_AT_UNIX_EPOCH + 15000000);
    EXPECT_DOUBLE_EQ(Clock::TicksToUnixSeconds(clock.UtcNowTicks()), 1.5);
}
