#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/values/GigaNumber.h"

namespace game {

// Number and time helpers shared by the whole game: unit suffixes of big numbers, their normal form
// and raw arithmetic, minima and maxima, number and duration texts, the big-number parser and a few
// economy formulas. Stateless apart from constant tables.
class Calculations {
public:
    // A mantissa and a unit index, not necessarily normalised. The index is 64-bit so that raw sums
    // and differences of indices cannot overflow before normalisation.
    struct MantissaAndIndex {
        double value = 0.0;
        int64_t unitIndex = 0;
        bool operator==(const MantissaAndIndex&) const = default;
    };

    struct IndexedNumber {
        int32_t position = -1;
        GigaNumber value;
    };

    struct Period {
        int64_t count = 0;
        int64_t rest = 0;
        bool operator==(const Period&) const = default;
    };

    struct DynamicPrice {
        bool purchasableWithBottleCaps = false;
        int64_t price = 0;
        bool operator==(const DynamicPrice&) const = default;
    };

    enum class TimeStringFormat {
        FormatShort = 0,
        FormatForItems = 1,
        FormatHourOnly = 2,
        FormatTimerComponent = 3
    };

    struct TimeStringFormatUnit {
        std::string_view periodName;
        int64_t seconds = 0;
    };

    static constexpr std::array<std::string_view, 5> units{"", "k", "m", "B", "T"};
    static constexpr std::string_view MAX_UNIT = "zz";
    static constexpr int32_t MAX_UNIT_IDX = 680;
    static constexpr std::array<std::pair<std::string_view, int32_t>, 5> unitiyIndices{
        {{"", 0}, {"k", 1}, {"m", 2}, {"B", 3}, {"T", 4}}};

    static constexpr int64_t ONE_SECOND = 1;
    static constexpr int64_t MINUTE_IN_SECONDS = 60;
    static constexpr int64_t HOUR_IN_SECONDS = 3600;
    static constexpr int64_t DAY_IN_SECONDS = 86400;
    static constexpr int64_t MONTH_IN_SECONDS = 2592000;  // 30 days
    static constexpr int64_t YEAR_IN_SECONDS = 31536000;  // 365 days

    static constexpr std::array<TimeStringFormatUnit, 6> ShortFormatList{{{"Y", YEAR_IN_SECONDS},
                                                                          {"M", MONTH_IN_SECONDS},
                                                                          {"d", DAY_IN_SECONDS},
                                                                          {"h", HOUR_IN_SECONDS},
                                                                          {"m", MINUTE_IN_SECONDS},
                                                                          {"s", ONE_SECOND}}};
    static constexpr std::array<TimeStringFormatUnit, 3> ItemFormatList{
        {{"h", HOUR_IN_SECONDS}, {"min", MINUTE_IN_SECONDS}, {"s", ONE_SECOND}}};
    static constexpr std::array<TimeStringFormatUnit, 1> HourOnlyFormatList{{{"h", HOUR_IN_SECONDS}}};
    static constexpr std::array<TimeStringFormatUnit, 3> TimerComponentFormatList{
        {{"", HOUR_IN_SECONDS}, {"", MINUTE_IN_SECONDS}, {"", ONE_SECOND}}};

    // --- Unit suffixes ---

    // Two characters (UTF-16 code units, as the suffix tables were defined) give c0 * 26 + c1 - 2614
    // unchecked; longer suffixes count as "zz"; shorter ones are looked up, and an unknown one is
    // logged and read as 0.
    static int32_t GetUnitIndex(std::string_view suffix);
    static std::string GetUnitString(int32_t index);
    static std::string GetUnitForPower(int32_t power);

    // --- Normal form and raw arithmetic ---

    // A non-finite mantissa becomes the largest number of its sign (infinity) or zero (NaN); an index
    // that would fall below the 32-bit range gives zero. The result's index always fits int32_t.
    static MantissaAndIndex NormalizeUnit(double value, int64_t index);
    static MantissaAndIndex RawAddition(double x, int64_t i, double y, int64_t j);
    static MantissaAndIndex RawMultiplication(double x, int64_t i, double y, int64_t j);
    static MantissaAndIndex RawDivision(double x, int64_t i, double y, int64_t j);
    // 1000^exponent as the platform's pow gives it (tabled for the exponents that stay finite).
    static double PowerOfThousand(int64_t exponent);

    // --- Minima and maxima (the first of equal elements wins; empty gives (-1, zero)) ---

    static IndexedNumber MaxWithIndex(std::span<const GigaNumber> numbers);
    static IndexedNumber MinWithIndex(std::span<const GigaNumber> numbers);
    static GigaNumber Max(std::span<const GigaNumber> numbers) { return MaxWithIndex(numbers).value; }
    static GigaNumber Min(std::span<const GigaNumber> numbers) { return MinWithIndex(numbers).value; }
    static GigaNumber Max(std::initializer_list<GigaNumber> numbers) {
        return Max(std::span(numbers.begin(), numbers.size()));
    }
    static GigaNumber Min(std::initializer_list<GigaNumber> numbers) {
        return Min(std::span(numbers.begin(), numbers.size()));
    }

    // --- Number texts (device culture's decimal separator, halves to even) ---

    // 2 decimals below 10 (negative numbers included), 1 below 100, else none.
    static std::string ToString(double value);
    static std::string ToString(float value) { return ToString(static_cast<double>(value)); }
    static std::string ToString(const GigaNumber& value) { return value.ToString(); }
    // ToString(value) followed by GetUnitString(unitIndex), written in one go.
    static std::string ToUnitString(double value, int32_t unitIndex);
    // "< 0.01" (for 2 decimals) for positive values up to 10^-decimals, else the rounded value.
    static std::string ToLimitedString(float value, int32_t decimals);
    // Below 1000 (big-number order): the plain value rounded to a whole number; else unchanged.
    static GigaNumber RoundSmallNumbers(const GigaNumber& value);

    // The value rounded half to even to `decimals` places (0 to 15), decided on the exact binary
    // value: 0.125 gives 0.12, 12.25 gives 12.2, 2.675 (really 2.67499...) gives 2.67.
    static double RoundHalfToEven(double value, int32_t decimals);
    // RoundHalfToEven followed by ToGeneralString.
    static std::string ToRoundedString(double value, int32_t decimals);
    // The shortest text that reads back as the value, in the device culture's general form: no
    // grouping, no trailing zeros, exponent form from 1E+15 up and below 1E-04; zero never has a sign.
    static std::string ToGeneralString(double value);

    // --- Time texts ---

    static std::string ToTimeString(int64_t seconds);
    // Units follow each other without separators; valueFormat is a numeric pattern such as "00":
    // the count is zero-padded to the number of '0's ('#' is an optional digit, so "#" prints nothing
    // for 0), and text before and after the digit pattern is kept as it stands.
    static std::string ToTimeString(int64_t value, TimeStringFormat format, int32_t maxTimeUnits,
                                    std::string_view valueFormat, bool forceTimeUnits);
    static std::span<const TimeStringFormatUnit> GetTimeStringFormatUnitList(TimeStringFormat format);
    // Truncating division with remainder; throws DivideByZeroError for a zero unit.
    static Period GetPeriod(int64_t number, int64_t unitSeconds);

    // --- Parsing ---

    // "1.5k" gives (1.5, 1), "-3aa" (-3, 5), "2500" (2.5, 1); anything malformed gives (0, 0).
    static MantissaAndIndex ParseGigaNumber(std::string_view text);

    // --- Formulas ---

    // volume / time; a zero time throws DivideByZeroError.
    static GigaNumber CalculateVolumeSpeed(const GigaNumber& volume, float time);
    // How much the volume per second changes when an upgrade adds deltaVolume and deltaTime to a cycle.
    static GigaNumber CalculateUpgradeVolumeSpeed(const GigaNumber& currentVolume,
                                                  const GigaNumber& deltaVolume, float currentTime,
                                                  float deltaTime);
    static float CalculateSpeed(float distance, float time) { return distance / time; }
    static DynamicPrice CalculateDynamicBottleCapsPrice(const GigaNumber& costs,
                                                        const GigaNumber& idleEarnings,
                                                        int64_t minBottleCapsCost, int64_t maxBottleCapsCost,
                                                        int64_t bottleCapsPerHour);
};

}  // namespace game
