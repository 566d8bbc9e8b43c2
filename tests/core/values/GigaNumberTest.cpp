/*
 * Pins down the normal form, arithmetic, ordering, texts, JSON and hash of GigaNumber, a mantissa
 * times a power of 1000 given by a unit index. Most tests are tables: G builds a number through
 * the normalising constructor, and ExpectFields checks the stored fields rather than the value
 * they stand for. The other tests rest on the normal form: a magnitude from 1 to below 1000, zero
 * at index 0, and a ceiling of 999 at index 679. Display settings and the once-only log state
 * outlive a single test, so they are reset where a test touches them.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/values/Calculations.h"
#include "core/values/GigaNumber.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/StaticState.h"

using game::GigaNumber;
using Json = nlohmann::ordered_json;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// A number built from its fields without going through anything but the normal form.
GigaNumber G(double mantissa, int32_t index = 0) {
    return GigaNumber(mantissa, index);
}

// The index must match exactly, while the mantissa may be off by one part in 1e12. The tolerance
// scales with the expected mantissa, so an expected 0 allows no deviation at all.
void ExpectFields(const GigaNumber& n, double mantissa, int32_t index, const std::string& what) {
    EXPECT_EQ(n.GetUnitIndex(), index) << what;
    EXPECT_NEAR(n.GetMantissa(), mantissa, std::fabs(mantissa) * 1e-12) << what;
}

class GigaNumberTest : public ::testing::Test {
protected:
    // The decimal separator is a process-wide setting. Without this reset, the culture test would
    // leave its comma behind and later text tests would fail depending on run order.
    void TearDown() override { engine::Settings::Reset(); }
};

TEST_F(GigaNumberTest, NormalForm) {
    struct Row {
        double mantissa;
        int32_t index;
        double wantMantissa;
        int32_t wantIndex;
    };
    // Each step of 1000 in the mantissa moves the index by one: 12345678 is divided twice and
    // becomes 12.345678 at index 2, while 1e-15 at index 3 is multiplied five times and becomes 1
    // at index -2. The rows at the int32 limits check that the index neither wraps when 1e300 adds
    // 100 to the maximum nor when 0.5 would need one below the minimum.
    const Row rows[] = {
        {1500, 0, 1.5, 1},
        {12345678, 0, 12.345678, 2},
        {5e15, 0, 5, 5},
        {-1500, 0, -1.5, 1},
        {0.5, 0, 500, -1},
        {999999, 0, 999.999, 1},
        {1e-15, 3, 1, -2},  // subtraction residue: below 1 at a negative index
        {0, -5, 0, 0},      // zero always has index 0
        {2500, 1, 2.5, 2},
        {999, 679, 999, 679},  // the largest number
        {1, 680, 999, 679},    // "zz" is never produced
        {1e300, 600, 999, 679},
        {-5, 700, -999, 679},  // capped with its sign
        {1e300, std::numeric_limits<int32_t>::max(), 999, 679},
        {5, std::numeric_limits<int32_t>::min(), 5, std::numeric_limits<int32_t>::min()},
        {0.5, std::numeric_limits<int32_t>::min(), 0, 0},  // below the smallest index: underflows to zero
    };
    for (const Row& row : rows) {
        ExpectFields(G(row.mantissa, row.index), row.wantMantissa, row.wantIndex,
                     std::to_string(row.mantissa) + " @ " + std::to_string(row.index));
    }
    // Negative zero compares equal to zero, so only the sign bit shows whether normalising has
    // removed the minus.
    EXPECT_FALSE(std::signbit(G(-0.0, 3).GetMantissa()));
    EXPECT_FALSE(std::signbit((-GigaNumber()).GetMantissa()));
    ExpectFields(GigaNumber(), 0, 0, "default");
}

TEST_F(GigaNumberTest, NonFiniteMantissaIsMappedAndLoggedOnce) {
    // Four non-finite mantissas reach the constructor below, yet one log line is expected. The
    // once-only state has to be fresh before that, or a message logged by an earlier test would
    // bring the count to 0.
    engine::StaticState::ResetAll();
    engine::LogCapture log;
    ExpectFields(G(kInf), 999, 679, "+inf");
    ExpectFields(G(-kInf, 3), -999, 679, "-inf");
    ExpectFields(G(std::nan("")), 0, 0, "NaN");
    // Reachable through conversions: the largest number overflows a double.
    const double overflowed = G(999, 679).ToDouble();
    EXPECT_TRUE(std::isinf(overflowed));
    // Infinity maps back to the ceiling, so this one number survives the trip through double
    // although its value does not fit.
    EXPECT_EQ(GigaNumber(overflowed), G(999, 679));
    EXPECT_EQ(log.Count("non-finite"), 1);
}

// Suffixes translate to indices: k, m, B and T are 1 to 4, and the two-letter ones start with aa
// at 5. Text that cannot be parsed gives zero instead of an exception, so callers cannot tell it
// from a real "0".
TEST_F(GigaNumberTest, Construction) {
    EXPECT_EQ(GigaNumber(10, "k"), G(10, 1));
    EXPECT_EQ(GigaNumber(1.5, "aa"), G(1.5, 5));
    EXPECT_EQ(GigaNumber("1.5k"), G(1.5, 1));
    EXPECT_EQ(GigaNumber(std::string("-12aa")), G(-12, 5));
    EXPECT_EQ(GigaNumber("not a number"), GigaNumber());
    EXPECT_EQ(GigaNumber(1500), G(1.5, 1));
    EXPECT_EQ(GigaNumber(int64_t{5'000'000'000'000}), G(5, 4));
    EXPECT_EQ(GigaNumber(2.5f), G(2.5));
    EXPECT_EQ(GigaNumber(0.25), G(250, -1));
}

TEST_F(GigaNumberTest, Arithmetic) {
    const GigaNumber top = G(999, 679);
    struct Row {
        const char* what;
        GigaNumber result;
        double mantissa;
        int32_t index;
    };
    // Results are normalised again after each operation. For example 1k - 1 is 0.999 at index 1
    // and ends as 999 at index 0, and 1 / top is 1/999 at index -679 and ends as 1.001001... at
    // index -680. Results beyond the ceiling saturate with their sign rather than overflow.
    const Row rows[] = {
        {"1k + 500", G(1, 1) + G(500), 1.5, 1},  {"500 + 1k", G(500) + G(1, 1), 1.5, 1},
        {"1m + 1", G(1, 2) + G(1), 1.000001, 2}, {"1aa + 1", G(1, 5) + G(1), 1, 5},
        {"1 + tiny", G(1) + G(1, -200), 1, 0},   {"5 - 5", G(5) - G(5), 0, 0},
        {"1k - 1", G(1, 1) - G(1), 999, 0},      {"3 - 2000", G(3) - G(2000), -1.997, 1},
        {"2k * 3k", G(2, 1) * G(3, 1), 6, 2},    {"top * 1k", top * G(1, 1), 999, 679},
        {"top * 5B", top * G(5, 3), 999, 679},   {"-top * 1k", -top * G(1, 1), -999, 679},
        {"top + top", top + top, 999, 679},      {"6m / 3k", G(6, 2) / G(3, 1), 2, 1},
        {"1 / 4", G(1) / G(4), 250, -1},         {"1 / top", G(1) / top, 1.001001001001001, -680},
        {"-(1.5k)", -G(1.5, 1), -1.5, 1},        {"+(1.5k)", +G(1.5, 1), 1.5, 1},
    };
    for (const Row& row : rows) ExpectFields(row.result, row.mantissa, row.index, row.what);

    GigaNumber n = G(999);
    ExpectFields(++n, 1, 1, "++999");
    // The postfix form returns the number as it was before the step, so 1k is expected here and
    // 999 only on the next line.
    ExpectFields(n--, 1, 1, "1k--");
    ExpectFields(n, 999, 0, "after --");
    // Starting from 999 the steps give 1000, 2000, 1000 and finally 250, so an operator that
    // failed to store its result would change the end value.
    n += G(1);
    n *= G(2);
    n -= G(1, 1);
    n /= G(4);
    ExpectFields(n, 250, 0, "compound");

    EXPECT_TRUE((G(5) - G(5)).IsZero());
    EXPECT_EQ((G(5) - G(5)).ToString(), "0");
}

// Sums take shortcuts (the larger operand alone, no normalisation) that must give the very bits of
// the long way: the raw sum, then the normal form. Every pair of a grid of magnitudes and mantissas.
TEST_F(GigaNumberTest, SumsAndDifferencesMatchTheLongWayBitForBit) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const int32_t indices[] = {kMin, kMin + 6, kMin + 7, -40, -7,  -6,  -1,  0,   1,   5,   6,
                               7,    8,        13,       100, 102, 103, 109, 572, 672, 673, 679};
    const double mantissas[] = {
        1, -1, 1.0000000000000002, 1.5, 7.77, -123.456, 500.25, 999.9999999999999, -999.9999999999999};
    // Zero is added by hand because no mantissa in the grid yields it. With 22 indices and 9
    // mantissas that makes 199 numbers and 39601 ordered pairs.
    std::vector<GigaNumber> numbers{GigaNumber()};
    for (const int32_t index : indices) {
        for (const double mantissa : mantissas) numbers.push_back(G(mantissa, index));
    }
    using Bits = std::pair<uint64_t, int64_t>;
    // Comparing bit patterns is stricter than the number's own ==, which tolerates small
    // differences, and than == on doubles, which treats 0 and -0 as equal.
    const auto bits = [](const GigaNumber& n) {
        return Bits{std::bit_cast<uint64_t>(n.GetMantissa()), n.GetUnitIndex()};
    };
    const auto normal = [](const game::Calculations::MantissaAndIndex& raw) {
        const auto n = game::Calculations::NormalizeUnit(raw.value, raw.unitIndex);
        return Bits{std::bit_cast<uint64_t>(n.value), n.unitIndex};
    };
    // The second operand comes as loose fields so that a difference can be formed with a negated
    // mantissa, without relying on the unary minus that is checked in the same loop.
    const auto longSum = [&](const GigaNumber& a, double bMantissa, int64_t bIndex) {
        return normal(game::Calculations::RawAddition(a.GetMantissa(), a.GetUnitIndex(), bMantissa, bIndex));
    };
    int mismatches = 0;
    for (const GigaNumber& a : numbers) {
        for (const GigaNumber& b : numbers) {
            // Negating zero gives -0.0, and only the normal form turns it back into plain zero, so
            // the expected value has to pass through it too.
            const Bits negated = normal({-b.GetMantissa(), b.GetUnitIndex()});
            const bool same = bits(a + b) == longSum(a, b.GetMantissa(), b.GetUnitIndex()) &&
                              bits(-b) == negated &&
                              bits(a - b) == longSum(a, -b.GetMantissa(), b.GetUnitIndex());
            // All mismatches are counted but only the first ten are printed, since a broken
            // shortcut could otherwise flood the output with thousands of pairs.
            if (!same && ++mismatches <= 10) ADD_FAILURE() << a << " and " << b;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(GigaNumberTest, DivisionByZeroRaises) {
    EXPECT_THROW(G(1) / GigaNumber(), game::DivideByZeroError);
    EXPECT_THROW(G(1) / (G(5) - G(5)), game::DivideByZeroError);
    // A number below 1 is not zero, so it divides.
    ExpectFields(G(1) / G(1, -2), 1, 2, "1 / 0.000001");
}

// Being shown as "0" and being zero are different things. The residue is 1 at index -2, that is
// 0.000001: it prints as "0" but is true in a condition.
TEST_F(GigaNumberTest, ZeroAndTruth) {
    EXPECT_TRUE(GigaNumber().IsZero());
    EXPECT_FALSE(static_cast<bool>(GigaNumber()));
    EXPECT_TRUE(!GigaNumber());
    const GigaNumber residue = G(1e-15, 3);
    EXPECT_FALSE(residue.IsZero());
    EXPECT_TRUE(static_cast<bool>(residue));
    EXPECT_EQ(residue.ToString(), "0");
}

TEST_F(GigaNumberTest, EqualityAndOrder) {
    const GigaNumber zero;
    const GigaNumber half = G(0.5);
    const GigaNumber residue = G(1e-15, 3);
    struct Row {
        const char* what;
        GigaNumber a, b;
        bool eq, lt, gt, le, ge;
        int compare;
    };
    // Equality has a tolerance that accepts a mantissa difference of 1e-8 but not 2e-7, while <
    // and > look at the exact mantissas. Across different indices the higher index counts as
    // greater, so -2000, stored as -2 at index 1, ranks above 3 at index 0. Code that sorts or
    // compares negative numbers has to expect this.
    const Row rows[] = {
        {"1k vs 1k", G(1, 1), G(1000), true, false, false, true, true, 0},
        {"1.00000001k vs 1k", G(1.00000001, 1), G(1, 1), true, false, true, true, true, 1},
        // Equal and less at once: CompareTo answers -1.
        {"1k vs 1.00000001k", G(1, 1), G(1.00000001, 1), true, true, false, true, true, -1},
        {"1.0000002k vs 1k", G(1.0000002, 1), G(1, 1), false, false, true, false, true, 1},
        // The index decides before the sign.
        {"-2000 vs 3", G(-2000), G(3), false, false, true, false, true, 1},
        {"3 vs -2000", G(3), G(-2000), false, true, false, true, false, -1},
        {"-1k vs -999", G(-1, 1), G(-999), false, false, true, false, true, 1},
        // Numbers below 1 are neither equal to zero nor ordered against it.
        {"0 vs 0.5", zero, half, false, false, false, false, false, 0},
        {"0.5 vs 0", half, zero, false, false, false, false, false, 0},
        {"residue vs 0", residue, zero, false, false, false, false, false, 0},
        {"0 vs 1", zero, G(1), false, true, false, true, false, -1},
        {"0 vs -1", zero, G(-1), false, false, true, false, true, 1},
        {"1 vs 0.5", G(1), half, false, false, true, false, true, 1},
        {"0.5 vs 1", half, G(1), false, true, false, true, false, -1},
        {"2k vs 999", G(2, 1), G(999), false, false, true, false, true, 1},
        {"1aa vs 1zy", G(1, 5), G(1, 679), false, true, false, true, false, -1},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.a == row.b, row.eq) << row.what;
        EXPECT_EQ(row.a != row.b, !row.eq) << row.what;
        EXPECT_EQ(row.a < row.b, row.lt) << row.what;
        EXPECT_EQ(row.a > row.b, row.gt) << row.what;
        EXPECT_EQ(row.a <= row.b, row.le) << row.what;
        EXPECT_EQ(row.a >= row.b, row.ge) << row.what;
        // CompareTo follows < and > and returns 0 when neither holds. A result of 0 therefore does
        // not imply Equals: 0 against 0.5 gives 0 although the two are unequal.
        EXPECT_EQ(row.a.CompareTo(row.b), row.compare) << row.what;
        EXPECT_EQ(row.a.Equals(row.b), row.eq) << row.what;
    }
    // A plain double is compared as the number it converts to, so 1500.0 meets 1.5k as an equal.
    EXPECT_EQ(G(1.5, 1).CompareTo(1500.0), 0);
    EXPECT_EQ(G(1.5, 1).CompareTo(2.0), 1);
    EXPECT_EQ(G(0.5).CompareTo(0.0), 0);
}

TEST_F(GigaNumberTest, PlainValues) {
    EXPECT_DOUBLE_EQ(G(2, -1).GetValue(), 0.002);
    EXPECT_DOUBLE_EQ(G(1, -3).GetValue(), 1e-9);
    EXPECT_DOUBLE_EQ(G(5, -4).GetValue(), 1e-10);  // anything below index -3
    EXPECT_DOUBLE_EQ(G(999, -100).GetValue(), 1e-10);
    EXPECT_DOUBLE_EQ(G(5, -4).ToDouble(), 5e-12);
    EXPECT_DOUBLE_EQ(G(1.5, 1).GetValue(), 1500);
    EXPECT_DOUBLE_EQ(static_cast<double>(G(-2.5, 2)), -2.5e6);
    EXPECT_DOUBLE_EQ(G(1, 102).ToDouble(), 1e306);
    EXPECT_TRUE(std::isinf(G(1, 103).ToDouble()));
    EXPECT_TRUE(std::isinf(G(-999, 679).GetValue()));
    EXPECT_EQ(G(1, -200).ToDouble(), 0.0);
}

TEST_F(GigaNumberTest, DisplayText) {
    struct Row {
        double mantissa;
        int32_t index;
        const char* text;
    };
    // Positive mantissas below 10 show up to two decimals, those below 100 one and larger ones
    // none, with trailing zeros dropped. Exact ties go to the even digit: 12.25 gives 12.2 and
    // 101.5 gives 102. Rounding does not move the suffix, so 999999 reads "1000k" and not "1m".
    // Negative mantissas keep their decimals even at -999.5.
    const Row rows[] = {
        {1500, 0, "1.5k"},   {12345678, 0, "12.3m"}, {5e15, 0, "5aa"},      {-1500, 0, "-1.5k"},
        {0.5, 0, "0"},       {999999, 0, "1000k"},   {99.96, 0, "100"},     {12.25, 0, "12.2"},
        {1.125, 0, "1.12"},  {1.375, 0, "1.38"},     {2.675, 0, "2.67"},    {9.996, 0, "10"},
        {100.5, 0, "100"},   {101.5, 0, "102"},      {-999.5, 0, "-999.5"}, {0, 0, "0"},
        {12, 0, "12"},       {1.5, 4, "1.5T"},       {1, 30, "1az"},        {1, 31, "1ba"},
        {999, 679, "999zy"}, {-999, 679, "-999zy"},  {1e-15, 3, "0"},       {7, 3, "7B"},
    };
    for (const Row& row : rows) EXPECT_EQ(G(row.mantissa, row.index).ToString(), row.text) << row.text;
    EXPECT_EQ(GigaNumber(9.996f).ToString(), "10");
}

// The flag only affects numbers at index 0, which are rounded to whole ones with ties to even, so
// 2.5 gives 2 but 3.5 gives 4. From 1k upwards the decimals stay.
TEST_F(GigaNumberTest, DisplayTextWithoutDecimalsForSmallNumbers) {
    EXPECT_EQ(G(2.5).ToString(true), "2");
    EXPECT_EQ(G(3.5).ToString(true), "4");
    EXPECT_EQ(G(999.5).ToString(true), "1000");
    EXPECT_EQ(G(-7.5).ToString(true), "-8");
    EXPECT_EQ(G(1.5, 1).ToString(true), "1.5k");
    EXPECT_EQ(G(0.5).ToString(true), "0");
    EXPECT_EQ(G(2.5).ToString(false), "2.5");
}

TEST_F(GigaNumberTest, DisplayTextFollowsTheCulture) {
    engine::Settings::Current().decimalSeparator = ',';
    EXPECT_EQ(G(1.5, 1).ToString(), "1,5k");
    EXPECT_EQ(G(12.25, 2).ToString(), "12,2m");
    EXPECT_EQ(G(999).ToString(), "999");
    // Parsing stays en-US whatever the culture.
    EXPECT_EQ(GigaNumber("1.5k"), G(1.5, 1));
    EXPECT_EQ(GigaNumber("1,5k"), GigaNumber());  // the comma starts a suffix, and a digit may not follow it
}

TEST_F(GigaNumberTest, JsonForm) {
    const GigaNumber n = G(1.5, 1);
    // Comparing the dumped text also fixes the key order, which holds because the ordered JSON
    // type keeps insertion order; the default one would sort "unity" before "value".
    EXPECT_EQ(n.ToJson().dump(), R"({"value":1.5,"unity":1})");
    const Json implicitForm = n;
    EXPECT_EQ(implicitForm, n.ToJson());
    EXPECT_EQ(GigaNumber::FromJson(n.ToJson()), n);
    EXPECT_EQ(implicitForm.get<GigaNumber>(), n);

    struct Row {
        const char* json;
        double mantissa;
        int32_t index;
    };
    // Absent and null fields count as 0, and a zero value drops its index. A fractional index is
    // cut, so 2.9 becomes 2, and one outside int32 is clamped before the normal form applies: 1e12
    // ends at the ceiling and -3000000000 at the smallest index. The value is normalised as well,
    // so 1e308 turns into 100 at index 102.
    const Row rows[] = {
        {R"({"value":1.5,"unity":1.0})", 1.5, 1},  // the savegame stores every number as a double
        {R"({"unity":1,"value":1.5})", 1.5, 1},
        {R"({"value":2500,"unity":1})", 2.5, 2},
        {R"({"value":0.5,"unity":0})", 500, -1},
        {R"({"value":7})", 7, 0},
        {R"({"unity":3})", 0, 0},
        {R"({"value":null,"unity":null})", 0, 0},
        {R"({})", 0, 0},
        {R"({"value":1,"unity":2.9})", 1, 2},
        {R"({"value":1,"unity":1e12})", 999, 679},
        {R"({"value":1,"unity":18446744073709551615})", 999, 679},
        {R"({"value":-1,"unity":-3000000000})", -1, std::numeric_limits<int32_t>::min()},
        {R"({"value":1e308,"unity":0})", 100, 102},
    };
    for (const Row& row : rows)
        ExpectFields(GigaNumber::FromJson(Json::parse(row.json)), row.mantissa, row.index, row.json);

    // Wrong types are refused instead of being read as zero. Null is accepted as a field but not
    // in place of the whole object.
    for (const char* bad : {R"("1.5k")", "1.5", "null", "[1.5,1]", R"({"value":"1.5","unity":1})",
                            R"({"value":1.5,"unity":true})", R"({"value":{},"unity":1})"}) {
        EXPECT_THROW(GigaNumber::FromJson(Json::parse(bad)), std::invalid_argument) << bad;
    }
}

TEST_F(GigaNumberTest, HashFollowsTheFields) {
    EXPECT_EQ(G(1.5, 1).GetHashCode(), G(1500).GetHashCode());
    EXPECT_EQ(std::hash<GigaNumber>{}(G(1.5, 1)), G(1.5, 1).GetHashCode());
    // 1000 normalises to 1 at index 1, the same fields as the first element, so three insertions
    // leave two members.
    std::unordered_set<GigaNumber> set{G(1, 1), G(1000), G(2, 1)};
    EXPECT_EQ(set.size(), 2u);
}

}  // namespace
