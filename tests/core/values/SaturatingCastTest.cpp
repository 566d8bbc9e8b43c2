/*
 * Checks that SaturatingCast cuts fractions toward zero, stops at the target type's limits instead
 * of overflowing, and turns NaN into 0. Each table pairs an input with its exact result, mostly
 * right at a limit, where a rounding error in the range check would show.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/values/SaturatingCast.h"

using game::SaturatingCast;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kI32Max = std::numeric_limits<int32_t>::max();
constexpr int32_t kI32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

// Evaluated while compiling, so the cast has to stay usable in constant expressions.
static_assert(SaturatingCast<int32_t>(1e10) == kI32Max);
static_assert(SaturatingCast<int32_t>(-2.9) == -2);

TEST(SaturatingCastTest, DoubleToInt32) {
    struct Row {
        double in;
        int32_t out;
    };
    // 2147483647.5 lies above the maximum yet gives it either way, by cutting or by limiting.
    // -2147483647.9 must be cut to -2147483647 and not slip to the minimum.
    const Row rows[] = {
        {kNaN, 0},
        {kInf, kI32Max},
        {-kInf, kI32Min},
        {1e10, kI32Max},
        {-1e10, kI32Min},
        {2147483647.0, kI32Max},
        {2147483648.0, kI32Max},
        {2147483647.5, kI32Max},
        {-2147483648.0, kI32Min},
        {-2147483649.0, kI32Min},
        {-2147483647.9, -2147483647},
        {1.9, 1},
        {-1.9, -1},
        {0.0, 0},
        {-0.0, 0},
    };
    for (const Row& row : rows) EXPECT_EQ(SaturatingCast<int32_t>(row.in), row.out) << row.in;
}

TEST(SaturatingCastTest, DoubleToInt64) {
    struct Row {
        double in;
        int64_t out;
    };
    // The int64 maximum has no exact double; converted, it becomes 2^63, one too many. A range
    // check against that value must therefore treat equality as too large. Doubles just below 2^63
    // are 1024 apart.
    const Row rows[] = {
        {kNaN, 0},
        {kInf, kI64Max},
        {-kInf, kI64Min},
        {9223372036854775808.0, kI64Max},  // 2^63
        {-9223372036854775808.0, kI64Min},
        {1e300, kI64Max},
        {-1e300, kI64Min},
        {9223372036854774784.0, 9223372036854774784LL},  // largest double below 2^63
        {119.44, 119},
    };
    for (const Row& row : rows) EXPECT_EQ(SaturatingCast<int64_t>(row.in), row.out) << row.in;
}

TEST(SaturatingCastTest, OtherFloatingPointTargets) {
    // Floats just below 2^31 are 128 apart, so this one must pass unchanged and the next one is
    // already limited.
    EXPECT_EQ(SaturatingCast<int32_t>(2147483520.0f), 2147483520);  // largest float below 2^31
    EXPECT_EQ(SaturatingCast<int32_t>(2147483648.0f), kI32Max);
    EXPECT_EQ(SaturatingCast<uint8_t>(-1.0), 0);
    EXPECT_EQ(SaturatingCast<uint8_t>(-0.5), 0);
    EXPECT_EQ(SaturatingCast<uint8_t>(255.9), 255);
    EXPECT_EQ(SaturatingCast<uint8_t>(300.0), 255);
    EXPECT_EQ(SaturatingCast<uint64_t>(18446744073709551616.0), std::numeric_limits<uint64_t>::max());
    // Above the int64 maximum but within uint64, so the cast must not go through a signed type.
    EXPECT_EQ(SaturatingCast<uint64_t>(1e19), 10000000000000000000ULL);
    EXPECT_EQ(SaturatingCast<uint64_t>(kNaN), 0u);
}

TEST(SaturatingCastTest, IntegerNarrowing) {
    EXPECT_EQ(SaturatingCast<int32_t>(int64_t{1} << 40), kI32Max);
    EXPECT_EQ(SaturatingCast<int32_t>(-(int64_t{1} << 40)), kI32Min);
    EXPECT_EQ(SaturatingCast<int32_t>(int64_t{-5}), -5);
    // Signed and unsigned mix here: a plain comparison could read the largest uint64 as -1, or the
    // -1 below as 4294967295.
    EXPECT_EQ(SaturatingCast<int32_t>(std::numeric_limits<uint64_t>::max()), kI32Max);
    EXPECT_EQ(SaturatingCast<uint32_t>(int32_t{-1}), 0u);
    EXPECT_EQ(SaturatingCast<int64_t>(std::numeric_limits<uint64_t>::max()), kI64Max);
}

}  // namespace
