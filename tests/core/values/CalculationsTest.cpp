/*
 * Pins the results of game::Calculations for unit suffixes, arithmetic on mantissa and index
 * pairs, number and time texts, parsing, speeds and prices. A number is a mantissa times 1000 to
 * the power of its unit index, so 1.5 at index 1 reads "1.5k". Most tests walk a table of inputs
 * and expected results and name the failing row. Texts depend on the decimal separator in the
 * shared engine settings, so the fixture resets those after each test. One larger test compares
 * the display texts with a slower two-step calculation over many thousands of values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/values/Calculations.h"
#include "engine/Log.h"
#include "engine/Settings.h"

using game::Calculations;
using game::GigaNumber;
using Format = Calculations::TimeStringFormat;

namespace {

// The number need not be in normal form: G(-2000) is held as -2 at index 1, and G(0.5) as 500 at
// index -1.
GigaNumber G(double mantissa, int32_t index = 0) {
    return GigaNumber(mantissa, index);
}

class CalculationsTest : public ::testing::Test {
protected:
    // Some tests switch the decimal separator to a comma; left in place, it would break later
    // tests that expect a point.
    void TearDown() override { engine::Settings::Reset(); }
};

TEST_F(CalculationsTest, UnitIndexOfSuffix) {
    struct Row {
        const char* suffix;
        int32_t index;
    };
    // A pair of characters gives first * 26 + second - 2614, which puts "aa" right after "T": 97 *
    // 26 + 97 - 2614 = 5. In the same way "az" gives 30 and "ba" 31. Three or more characters give
    // 680, the index of "zz", whatever they are.
    const Row rows[] = {
        {"", 0},
        {"k", 1},
        {"m", 2},
        {"B", 3},
        {"T", 4},
        {"aa", 5},
        {"ab", 6},
        {"az", 30},
        {"ba", 31},
        {"zy", 679},
        {"zz", 680},
        {"abc", 680},
        {"kilo", 680},
        // Two characters are not checked: any pair gives a number, negative ones included.
        {" k", 32 * 26 + 107 - 2614},
        {"m\r", 109 * 26 + 13 - 2614},
        {"KK", 75 * 26 + 75 - 2614},
        // Characters count as UTF-16 code units: "é" is one, "😀" two.
        {"\xC3\xA9"
         "a",
         0xE9 * 26 + 'a' - 2614},
        {"\xF0\x9F\x98\x80", 0xD83D * 26 + 0xDE00 - 2614},
    };
    // One capture spans the whole table, because even the odd pairs must be read without a log
    // line.
    engine::LogCapture log;
    for (const Row& row : rows) EXPECT_EQ(Calculations::GetUnitIndex(row.suffix), row.index) << row.suffix;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CalculationsTest, UnknownShortSuffixIsLoggedAndReadAsZero) {
    // Single characters are looked up case-sensitively, so "K" is unknown although "k" is 1. The
    // accented letter takes two bytes but is one UTF-16 unit, so it is handled as a single
    // character too.
    for (const char* suffix : {"x", "K", " ", "\xC3\xA9"}) {
        // A new capture for each suffix keeps the count of one line from adding up over the loop.
        engine::LogCapture log;
        EXPECT_EQ(Calculations::GetUnitIndex(suffix), 0) << suffix;
        ASSERT_EQ(log.Lines().size(), 1u) << suffix;
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_TRUE(log.Contains(std::string("\"") + suffix + "\""));
    }
}

TEST_F(CalculationsTest, UnitSuffixOfIndex) {
    struct Row {
        int32_t power;
        const char* suffix;
    };
    // Powers past the end stay at "zz", and a negative power has no suffix.
    const Row rows[] = {{0, ""},    {1, "k"},    {4, "T"},    {5, "aa"},    {30, "az"},
                        {31, "ba"}, {679, "zy"}, {680, "zz"}, {1000, "zz"}, {-1, ""}};
    for (const Row& row : rows) EXPECT_EQ(Calculations::GetUnitForPower(row.power), row.suffix) << row.power;
    // Unlike GetUnitForPower, this goes by the size of a negative index: -2 reads as 2, "m". The
    // smallest int32_t is the edge case, as its magnitude does not fit the type.
    EXPECT_EQ(Calculations::GetUnitString(-2), "m");
    EXPECT_EQ(Calculations::GetUnitString(-5), "aa");
    EXPECT_EQ(Calculations::GetUnitString(std::numeric_limits<int32_t>::min()), "zz");
    // Every normal index maps back to itself through its suffix.
    for (int32_t index = 0; index <= Calculations::MAX_UNIT_IDX; ++index) {
        ASSERT_EQ(Calculations::GetUnitIndex(Calculations::GetUnitString(index)), index);
    }
}

TEST_F(CalculationsTest, RawArithmetic) {
    using P = Calculations::MantissaAndIndex;
    struct Row {
        const char* what;
        P result;
        P expected;
    };
    // Held in 64 bits so that 2 * low in the table, which is -2^32, does not overflow.
    const int64_t low = std::numeric_limits<int32_t>::min();
    // Addition works at the larger index: 5k is 0.005m, so 1m + 5k is 1.005 at index 2, in either
    // order. Multiplication adds the indices and division subtracts them. Normalising turns an
    // index far too low into plain zero and one far too high into 999 at index 679, the upper end.
    const Row rows[] = {
        {"1m + 5k", Calculations::RawAddition(1, 2, 5, 1), {1.005, 2}},
        {"5k + 1m", Calculations::RawAddition(5, 1, 1, 2), {1.005, 2}},
        {"600k + 700k", Calculations::RawAddition(600, 1, 700, 1), {1300, 1}},  // not normalised
        {"2k * 3m", Calculations::RawMultiplication(2, 1, 3, 2), {6, 3}},
        {"6B / 3k", Calculations::RawDivision(6, 3, 3, 1), {2, 2}},
        // Index sums are 64-bit, so nothing overflows before normalising.
        {"tiny * tiny", Calculations::RawMultiplication(1, low, 1, low), {1, 2 * low}},
        {"normal form of tiny * tiny", Calculations::NormalizeUnit(1, 2 * low), {0, 0}},
        {"normal form of a huge index",
         Calculations::NormalizeUnit(1, std::numeric_limits<int64_t>::max()),
         {999, 679}},
    };
    for (const Row& row : rows) {
        EXPECT_DOUBLE_EQ(row.result.value, row.expected.value) << row.what;
        EXPECT_EQ(row.result.unitIndex, row.expected.unitIndex) << row.what;
    }
}

TEST_F(CalculationsTest, MinimaAndMaxima) {
    const std::vector<GigaNumber> threeTwoTwo{G(3), G(2), G(2)};
    // On a tie the first position wins: the 2 at position 1, not the one at position 2.
    const auto min = Calculations::MinWithIndex(threeTwoTwo);
    EXPECT_EQ(min.position, 1);
    EXPECT_EQ(min.value, G(2));

    // An empty list is no error: position -1 marks it, and the value is a default number.
    const auto empty = Calculations::MaxWithIndex({});
    EXPECT_EQ(empty.position, -1);
    EXPECT_EQ(empty.value, GigaNumber());
    EXPECT_EQ(Calculations::MinWithIndex({}).position, -1);

    const std::vector<GigaNumber> ties{G(1, 1), G(5), G(1.00000001, 1)};
    EXPECT_EQ(Calculations::MaxWithIndex(ties).position, 2);  // strictly greater by mantissa, though "equal"
    const std::vector<GigaNumber> equal{G(7, 2), G(7, 2)};
    EXPECT_EQ(Calculations::MaxWithIndex(equal).position, 0);
    EXPECT_EQ(Calculations::MinWithIndex(equal).position, 0);

    // Zero and numbers below 1 are not ordered, so the first stays.
    EXPECT_EQ(Calculations::Max({G(0.5), GigaNumber()}), G(0.5));
    EXPECT_EQ(Calculations::Min({GigaNumber(), G(0.5)}), GigaNumber());
    // The index is compared before the sign matters: -2000 sits at index 1, so 3 at index 0 does
    // not count as greater.
    EXPECT_EQ(Calculations::Max({G(-2000), G(3)}), G(-2000));
    // 9k is the smallest although its mantissa is the largest, since its index is lower.
    EXPECT_EQ(Calculations::Min({G(4, 2), G(9, 1), G(3, 2)}), G(9, 1));
}

TEST_F(CalculationsTest, NumberTexts) {
    struct Row {
        double value;
        const char* text;
    };
    // Decimals depend on the value: two below 10, one below 100, none from there on. Exact halves
    // go to the even digit, so 12.25 gives 12.2 and 0.375 gives 0.38, while 2.675 is stored
    // slightly below the half and gives 2.67. 99.96 rounds to 100.0 and loses its trailing zero.
    // Negative numbers all count as below 10, which is why -1500.456 keeps two decimals.
    const Row rows[] = {
        {12.25, "12.2"},
        {0.125, "0.12"},
        {0.375, "0.38"},
        {2.675, "2.67"},
        {99.96, "100"},
        {9.999, "10"},
        {1234.5, "1234"},
        {1235.5, "1236"},
        {0, "0"},
        {-0.001, "0"},
        {-1500.456, "-1500.46"},
        {1e20, "1E+20"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345"},
        {0.1 + 0.2, "0.3"},
        {5, "5"},
        {-5.5, "-5.5"},
    };
    for (const Row& row : rows) EXPECT_EQ(Calculations::ToString(row.value), row.text) << row.text;
    EXPECT_EQ(Calculations::ToString(9.996f), "10");
    EXPECT_EQ(Calculations::ToString(12.25f), "12.2");
    EXPECT_EQ(Calculations::ToString(std::nan("")), "NaN");
    EXPECT_EQ(Calculations::ToString(G(1.5, 1)), "1.5k");
}

TEST_F(CalculationsTest, GeneralTextAndRounding) {
    struct Row {
        double value;
        const char* text;
    };
    // No rounding here: 0.1 + 0.2 shows all the digits needed to read the same double back.
    // Exponents start below 0.0001 and have at least two digits, and negative zero loses its sign.
    const Row general[] = {
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-2.5e300, "-2.5E+300"},
        {100, "100"},
        {1e14, "100000000000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},
        {123.456, "123.456"},
    };
    for (const Row& row : general) EXPECT_EQ(Calculations::ToGeneralString(row.value), row.text) << row.text;

    struct Rounding {
        double value;
        int32_t decimals;
        double rounded;
    };
    // Halves go to the even neighbour on both sides of zero: 2.5 gives 2, -2.5 gives -2 and 3.5
    // gives 4. Values too large to have decimals, such as 1e17, must come back unchanged.
    const Rounding rounding[] = {
        {0.125, 2, 0.12}, {12.25, 1, 12.2}, {2.5, 0, 2},    {-2.5, 0, -2}, {3.5, 0, 4},
        {2.675, 2, 2.67}, {1e17, 2, 1e17},  {0.5, 20, 0.5}, {0.5, -3, 0},  {1.0000005, 6, 1.000001},
    };
    for (const Rounding& row : rounding) {
        EXPECT_EQ(Calculations::RoundHalfToEven(row.value, row.decimals), row.rounded) << row.value;
    }
    EXPECT_EQ(Calculations::ToRoundedString(0.4567, 3), "0.457");
}

// Texts are written straight from one rounded product; they must read exactly as rounding the value
// and printing the result in the general form do. Every multiple of 0.005 up to 20 and a spread up
// to 1000 (the halves of 2, 1 and 0 decimals), each with both neighbours, both signs and a suffix;
// then the edges of the short way and what lies beyond it.
TEST_F(CalculationsTest, DisplayTextsMatchRoundingThenGeneralText) {
    std::vector<double> values{0.0,
                               -0.0,
                               1e-300,
                               5e-324,
                               999999999999.49,
                               999999999999.5,
                               999999999999.995,
                               1e12,
                               123456789012345.0,
                               4503599627370495.5,
                               1e20,
                               std::numeric_limits<double>::infinity(),
                               std::nan("")};
    // From 4000 on the step is 37, which shares no factor with 200, so the coarse part still meets
    // every fraction from .000 to .995.
    for (int k = 0; k <= 200000; k += k < 4000 ? 1 : 37) {
        const double tie = k / 200.0;
        // The neighbours are the closest doubles below and above the tie, where rounding must
        // already go one clear way. For 0 the lower neighbour is 0 itself.
        values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)});
    }
    // A fixed start value makes the sequence the same on each run, so a mismatch can be
    // reproduced. The unsigned product wraps modulo 2^64, which is well defined.
    uint64_t state = 12345;
    for (int k = 0; k < 5000; ++k) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits fill a double's precision exactly; scaled by 2^-53 they lie in [0, 1),
        // which is then spread from 1 to about 1000.
        values.push_back(1.0 + static_cast<double>(state >> 11) * 0x1p-53 * 999.0);
    }
    // The size is taken before the loop, because the loop appends to the same vector and would
    // otherwise never reach its end.
    const size_t positives = values.size();
    for (size_t k = 0; k < positives; ++k) values.push_back(-values[k]);

    // Repeats the decimals rule of the display text. Negative values fall in the first case, and
    // NaN fails both comparisons and gets 0.
    const auto decimalsOf = [](double v) { return v < 10 ? 2 : v < 100 ? 1 : 0; };
    int mismatches = 0;
    // Counts all mismatches but reports ten at most, so a broken rule does not flood the output;
    // the totals checked below still fail the test. The last argument is only printed, and some
    // calls pass a unit index there.
    const auto check = [&](const std::string& got, const std::string& want, double value, int32_t decimals) {
        if (got != want && ++mismatches <= 10) {
            ADD_FAILURE() << value << " at " << decimals << ": " << got << " instead of " << want;
        }
    };
    // The expected text is built under the same separator, so both sides must change together.
    for (const char separator : {'.', ','}) {
        engine::Settings::Current().decimalSeparator = separator;
        for (size_t k = 0; k < values.size(); ++k) {
            const double v = values[k];
            for (int32_t decimals = -1; decimals <= 3; ++decimals) {
                check(Calculations::ToRoundedString(v, decimals),
                      Calculations::ToGeneralString(Calculations::RoundHalfToEven(v, decimals)), v, decimals);
            }
            const std::string text =
                Calculations::ToGeneralString(Calculations::RoundHalfToEven(v, decimalsOf(v)));
            check(Calculations::ToString(v), text, v, decimalsOf(v));
            // Runs from -10 to 689, past both ends of the suffix table.
            const int32_t index = static_cast<int32_t>(k % 700) - 10;  // "zz" and negative indices too
            check(Calculations::ToUnitString(v, index), text + Calculations::GetUnitString(index), v, index);
        }
    }
    EXPECT_EQ(mismatches, 0);

    // Big numbers hold mantissas only, and print "0" below index 0.
    engine::Settings::Reset();
    for (size_t k = 0; k < values.size(); k += 3) {
        if (!std::isfinite(values[k])) continue;  // mapped to the ends, and logged
        // The constructor normalises, so the expected text is built from the mantissa and index
        // read back from n, not from the raw input.
        const GigaNumber n(values[k], static_cast<int32_t>(k % 690) - 5);
        const std::string want = n.GetUnitIndex() < 0 ? "0"
                                                      : Calculations::ToString(n.GetMantissa()) +
                                                            Calculations::GetUnitString(n.GetUnitIndex());
        check(n.ToString(), want, n.GetMantissa(), n.GetUnitIndex());
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(CalculationsTest, NumberTextsFollowTheCulture) {
    engine::Settings::Current().decimalSeparator = ',';
    EXPECT_EQ(Calculations::ToString(12.25), "12,2");
    // The separator applies to the exponent form as well, and below to the limit text, not only to
    // plain decimals.
    EXPECT_EQ(Calculations::ToGeneralString(1.5e20), "1,5E+20");
    EXPECT_EQ(Calculations::ToLimitedString(0.004f, 2), "< 0,01");
    EXPECT_EQ(Calculations::ToString(1234.0), "1234");  // no grouping
}

TEST_F(CalculationsTest, LimitedText) {
    struct Row {
        float value;
        int32_t decimals;
        const char* text;
    };
    // Positive values up to one unit of the last decimal show as "less than" that unit: 0.004 with
    // two decimals gives "< 0.01", and 0.5 with none gives "< 1". Zero and negative values skip
    // this and are simply rounded, so -0.004 gives "0".
    const Row rows[] = {
        {0.004f, 2, "< 0.01"}, {0.01f, 2, "< 0.01"},  {0.011f, 2, "0.01"},     {0.0f, 2, "0"},
        {-0.004f, 2, "0"},     {-3.456f, 2, "-3.46"}, {12.345f, 1, "12.3"},    {0.5f, 0, "< 1"},
        {1.5f, 0, "2"},        {2.5f, 0, "2"},        {0.0005f, 3, "< 0.001"}, {1234.5678f, 3, "1234.568"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Calculations::ToLimitedString(row.value, row.decimals), row.text)
            << row.value << " " << row.decimals;
    }
    engine::LogCapture log;
    // Negative decimals are read as 0, with one log line, and 2.5 then goes to the even 2.
    EXPECT_EQ(Calculations::ToLimitedString(2.5f, -1), "2");
    EXPECT_EQ(log.Count("decimals"), 1);
}

TEST_F(CalculationsTest, RoundSmallNumbers) {
    struct Row {
        GigaNumber in;
        GigaNumber out;
    };
    // Only numbers below 1000 are rounded, halves to even; 1.2k stays as it is. 999.7 becomes 1000
    // and so moves up to 1 at index 1. 0.5 is held at a negative index and becomes zero.
    const Row rows[] = {
        {G(2.5), G(2)},         {G(3.5), G(4)},         {G(999.7), G(1, 1)},      {G(1.2, 1), G(1.2, 1)},
        {G(-2.5), G(-2)},       {G(0.5), GigaNumber()}, {G(5, -4), GigaNumber()}, {G(-5, 5), G(-5, 5)},
        {G(-2000.4), G(-2000)},  // below 1000 in big-number order (same index, smaller mantissa)
        {G(999.4), G(999)},
    };
    for (const Row& row : rows) {
        const GigaNumber rounded = Calculations::RoundSmallNumbers(row.in);
        // Compared part by part, since two numbers can count as equal while their mantissas differ
        // slightly.
        EXPECT_EQ(rounded.GetUnitIndex(), row.out.GetUnitIndex()) << row.in;
        EXPECT_EQ(rounded.GetMantissa(), row.out.GetMantissa()) << row.in;
    }
}

TEST_F(CalculationsTest, TimeTextsWithDefaults) {
    struct Row {
        int64_t seconds;
        const char* text;
    };
    // By default at most two units are shown, zero units are skipped without using up a place, and
    // the rest is cut off, not rounded. One year and 5 seconds gives "1Y5s", but with a month in
    // between the seconds drop out. A year is 365 days and a month 30. The minus sign stands once,
    // in front.
    const Row rows[] = {
        {3661, "1h1m"},
        {86400 + 3600 + 60 + 1, "1d1h"},
        {59, "59s"},
        {3600, "1h"},
        {0, ""},
        {-65, "-1m5s"},
        {31536000 + 2592000 + 5, "1Y1M"},
        {31536000 + 5, "1Y5s"},
    };
    for (const Row& row : rows) EXPECT_EQ(Calculations::ToTimeString(row.seconds), row.text) << row.seconds;
    // The most negative value has a magnitude too.
    const std::string most = Calculations::ToTimeString(std::numeric_limits<int64_t>::min());
    // The magnitude of this value, 2^63, does not fit int64_t, so negating it in that type would
    // overflow. Divided by 31536000 it gives the 292471208677 years.
    EXPECT_EQ(most, "-292471208677Y6M");
}

TEST_F(CalculationsTest, TimeTextsInEveryFormat) {
    struct Row {
        int64_t seconds;
        Format format;
        int32_t maxUnits;
        const char* valueFormat;
        bool force;
        const char* text;
    };
    // With force set, zero units after the first shown one are printed and take a place: 3600
    // gives "1h0m", and 0 still gives "0s". The value format "00" pads to two digits. The item
    // format has no days, so 90000 seconds is "25h", and it writes minutes as "min". The hour
    // format drops everything below an hour. The timer format prints digits without letters: 5400
    // is 01, 30 and 00.
    const Row rows[] = {
        {3600, Format::FormatShort, 2, "", true, "1h0m"},
        {0, Format::FormatShort, 2, "", true, "0s"},
        // Countdowns of offers and boosts.
        {3661, Format::FormatShort, 2, "00", true, "01h01m"},
        {3600, Format::FormatShort, 2, "00", true, "01h00m"},
        {65, Format::FormatShort, 2, "00", true, "01m05s"},
        {0, Format::FormatShort, 2, "00", true, "00s"},
        {-65, Format::FormatShort, 2, "00", true, "-01m05s"},
        {123, Format::FormatShort, 2, "0", true, "2m3s"},
        {3661, Format::FormatShort, 2, "#", false, "1h1m"},
        {3600, Format::FormatShort, 2, "#", true, "1hm"},  // "#" prints nothing for 0
        // Item titles.
        {5400, Format::FormatForItems, 10, "", false, "1h30min"},
        {5401, Format::FormatForItems, 10, "", false, "1h30min1s"},
        {90000, Format::FormatForItems, 10, "", false, "25h"},
        {5400, Format::FormatHourOnly, 10, "", false, "1h"},
        {45, Format::FormatHourOnly, 2, "", true, "0h"},
        {45, Format::FormatHourOnly, 2, "", false, ""},
        {5400, Format::FormatTimerComponent, 3, "00", true, "013000"},
        {90061, Format::FormatShort, 0, "", false, "1d1h1m1s"},  // 0 units never reaches the stop
        {7200, Format::FormatShort, 1, "", false, "2h"},
        {7260, static_cast<Format>(9), 2, "", false, "2h1m"},  // unknown formats read as short
    };
    for (const Row& row : rows) {
        EXPECT_EQ(
            Calculations::ToTimeString(row.seconds, row.format, row.maxUnits, row.valueFormat, row.force),
            row.text)
            << row.seconds << " " << row.text;
    }
}

TEST_F(CalculationsTest, Periods) {
    using P = Calculations::Period;
    // The quotient is cut towards zero and the remainder keeps the sign of the first argument:
    // -125 by 60 is -2 with -5 left, since -2 * 60 - 5 = -125.
    EXPECT_EQ(Calculations::GetPeriod(125, 60), (P{2, 5}));
    EXPECT_EQ(Calculations::GetPeriod(-125, 60), (P{-2, -5}));
    EXPECT_EQ(Calculations::GetPeriod(59, 60), (P{0, 59}));
    EXPECT_EQ(Calculations::GetPeriod(7, -1), (P{-7, 0}));
    // Both cases must be caught before dividing, as integer division by zero and the smallest
    // value divided by -1 are undefined in C++.
    EXPECT_THROW(Calculations::GetPeriod(5, 0), game::DivideByZeroError);
    EXPECT_THROW(Calculations::GetPeriod(std::numeric_limits<int64_t>::min(), -1), std::overflow_error);
}

TEST_F(CalculationsTest, ParseBigNumbers) {
    struct Row {
        std::string text;
        double mantissa;
        int64_t index;
    };
    // A text is an optional minus, digits with at most one point, then a suffix; anything else
    // gives zero, including a plus sign, a digit after the suffix and exponents such as "1.5e3".
    // Results are normalised: "2500" is 2.5 at index 1 and ".5" is 500 at index -1. "1zz" would
    // land on index 680, past the top, so it becomes 999 at 679. A space before "k" makes a
    // two-character suffix, hence -1675.
    const Row rows[] = {
        {"1.5k", 1.5, 1},
        {"250", 250, 0},
        {"-3aa", -3, 5},
        {"2500", 2.5, 1},
        {"k5", 0, 0},
        {"1.2.3", 0, 0},
        {"abc", 0, 0},
        {"", 0, 0},
        {"-", 0, 0},
        {".", 0, 0},
        {"-.", 0, 0},
        {"1.", 1, 0},
        {".5", 500, -1},
        {"12 k", 12, -1675},
        {"1zz", 999, 679},
        {"1m5", 0, 0},
        {"--5", 0, 0},
        {"+5", 0, 0},
        {"-0", 0, 0},
        {"1.5e3", 0, 0},
        {"7B", 7, 3},
        {"0.000001", 1, -2},
        {"1.5m\r", 1.5, 109 * 26 + 13 - 2614},
        {std::string(400, '9'), 999, 679},
        {"0." + std::string(400, '0') + "1", 0, 0},
    };
    engine::LogCapture quiet;  // the overflowing text reports its infinity
    for (const Row& row : rows) {
        const auto parsed = Calculations::ParseGigaNumber(row.text);
        EXPECT_EQ(parsed.unitIndex, row.index) << row.text;
        // Scaling by thousands can leave a tiny rounding error in the mantissa, so it is compared
        // with a tolerance; the index must match exactly.
        EXPECT_NEAR(parsed.value, row.mantissa, 1e-12) << row.text;
    }
    quiet.Clear();
    // The suffix is logged and read as index 0, but the number in front of it is kept.
    EXPECT_EQ(Calculations::ParseGigaNumber("1.5 ").value, 1.5);  // a one-character unknown suffix
    EXPECT_EQ(quiet.Count("unknown unit suffix"), 1);
}

TEST_F(CalculationsTest, ParsingIgnoresTheCulture) {
    engine::Settings::Current().decimalSeparator = ',';
    // The separator setting affects output only; number texts are read with a point, so data stays
    // readable under any setting.
    const auto parsed = Calculations::ParseGigaNumber("1.5k");
    EXPECT_EQ(parsed, (Calculations::MantissaAndIndex{1.5, 1}));
}

TEST_F(CalculationsTest, VolumeSpeeds) {
    // Volume divided by time, then normalised: 1000 / 2 falls back to 500 at index 0.
    EXPECT_EQ(Calculations::CalculateVolumeSpeed(G(1, 1), 2.0f), G(500));
    EXPECT_EQ(Calculations::CalculateVolumeSpeed(G(3, 2), 0.5f), G(6, 2));
    EXPECT_THROW(Calculations::CalculateVolumeSpeed(G(1), 0.0f), game::DivideByZeroError);

    // These results fit (first + second) / (third + fourth) - first / third, the gain in speed
    // after an upgrade. Two lines down that is 2000 / 5 - 1000 / 4 = 400 - 250 = 150; in the next
    // line the extra time eats up the gain, 150 / 15 - 100 / 10 = 0.
    EXPECT_EQ(Calculations::CalculateUpgradeVolumeSpeed(G(100), G(100), 10.0f, 0.0f), G(10));
    EXPECT_TRUE(Calculations::CalculateUpgradeVolumeSpeed(G(100), G(50), 10.0f, 5.0f).IsZero());
    EXPECT_EQ(Calculations::CalculateUpgradeVolumeSpeed(G(1, 1), G(1, 1), 4.0f, 1.0f), G(150));
    EXPECT_THROW(Calculations::CalculateUpgradeVolumeSpeed(G(1), G(1), 0.0f, 1.0f), game::DivideByZeroError);

    EXPECT_FLOAT_EQ(Calculations::CalculateSpeed(10.0f, 4.0f), 2.5f);
}

TEST_F(CalculationsTest, DynamicBottleCapsPrice) {
    using Price = Calculations::DynamicPrice;
    struct Row {
        const char* what;
        GigaNumber costs, idleEarnings;
        int64_t min, max, perHour;
        Price price;
    };
    // The price is min plus the seconds of idle earnings needed, divided by 36,000 and multiplied
    // by perHour, cut to a whole number and capped at max. 36k at 10 per second takes 3600 s, a
    // tenth of 36,000, so 7 of 70. Without positive idle earnings there is no such time: the flag
    // is false and the price is max. In the last row the seconds overflow to infinity, and
    // infinity times 0 is NaN, which must also end at max.
    const Row rows[] = {
        // t = 10,000 s; 100 + 10,000 / 36,000 * 70 = 119.44...
        {"1m over 100/s", G(1, 2), G(100), 100, 4000, 70, {true, 119}},
        {"no idle earnings", G(1, 2), GigaNumber(), 100, 4000, 70, {false, 4000}},
        {"negative idle earnings", G(1, 2), G(-5), 100, 4000, 70, {false, 4000}},
        {"idle earnings below 1", G(1, 2), G(0.5), 100, 4000, 70, {false, 4000}},  // not greater than zero
        {"capped", G(1, 10), G(1), 100, 4000, 70, {true, 4000}},
        {"cheap", G(1), G(1, 3), 100, 4000, 70, {true, 100}},
        {"an hour is a tenth", G(36, 1), G(10), 0, 4000, 70, {true, 7}},
        {"infinite seconds, no caps per hour", G(999, 679), G(1), 100, 4000, 0, {true, 4000}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Calculations::CalculateDynamicBottleCapsPrice(row.costs, row.idleEarnings, row.min, row.max,
                                                                row.perHour),
                  row.price)
            << row.what;
    }
}

}  // namespace
