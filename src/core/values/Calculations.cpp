/*
 * Brings numbers made of a mantissa and a power of 1000 into normal form, turns them into text and
 * parses such text back, next to time texts and price formulas. The raw operations leave the
 * mantissa wherever it lands; NormalizeUnit moves it back into range and caps the index. Display
 * texts try WriteRounded on a stack buffer first and fall back on RoundHalfToEven with
 * ToGeneralString, so both ways must agree on the text. Writing uses the decimal separator of the
 * current settings, while parsing accepts only a point. The state kept between calls is a power
 * table and a flag that limits one error log.
 */
#include "core/values/Calculations.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

#include "core/values/SaturatingCast.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/StaticState.h"

namespace game {
namespace {

constexpr int32_t MAX_NORMAL_INDEX = GigaNumber::MAX_NORMAL_UNIT_INDEX;
constexpr double MAX_NORMAL_MANTISSA = 999.0;
constexpr int32_t MAX_ROUNDING_DECIMALS = 15;

// 1000^k is finite up to k = 102 and above zero down to k = -108.
constexpr int64_t POW_TABLE_MIN = -108;
constexpr int64_t POW_TABLE_MAX = 102;

// Holds 1000^k at values[k + 108], 211 entries in all, so 1000^0 sits at position 108. Look-ups
// must check the range first, as PowerOfThousand does.
struct PowerTable {
    double values[POW_TABLE_MAX - POW_TABLE_MIN + 1];
    PowerTable() {
        for (int64_t k = POW_TABLE_MIN; k <= POW_TABLE_MAX; ++k) {
            values[k - POW_TABLE_MIN] = std::pow(1000.0, static_cast<double>(k));
        }
    }
};

// Infinite mantissas come from overflowing conversions (a large number turned into a double and
// back). One line per game is enough to notice it without flooding the log from a hot path.
void ReportNonFiniteMantissa() {
    static std::atomic<bool> reported{false};
    // exchange returns the old value, so when several threads arrive together exactly one goes on
    // to register the reset and log.
    if (reported.exchange(true)) return;
    engine::StaticState::RegisterReset([] { reported = false; });
    engine::Log::Error(
        "ERROR: GigaNumber got a non-finite mantissa: infinity is kept as the largest number of its sign, "
        "NaN as zero (further cases are not logged)");
}

// UTF-16 code units of a UTF-8 text, writing at most `limit` of them and stopping soon after;
// a malformed byte counts as one U+FFFD.
int Utf16Units(std::string_view text, char16_t* out, int limit) {
    int count = 0;
    // Counts past the limit but never writes there. A surrogate pair that starts on the last free
    // place makes the result limit + 1, so callers should test for "more than", not for an exact
    // length.
    auto emit = [&](char32_t unit) {
        if (count < limit) out[count] = static_cast<char16_t>(unit);
        ++count;
    };
    size_t pos = 0;
    while (pos < text.size() && count < limit) {
        const auto lead = static_cast<unsigned char>(text[pos]);
        const int extra = lead < 0x80             ? 0
                          : (lead & 0xE0) == 0xC0 ? 1
                          : (lead & 0xF0) == 0xE0 ? 2
                          : (lead & 0xF8) == 0xF0 ? 3
                                                  : -1;
        // A lead byte that promises more bytes than the text has left is malformed. Testing this
        // before the loop keeps the reads below inside the text.
        bool valid = extra >= 0 && pos + static_cast<size_t>(extra) < text.size();
        // The mask drops the length marker of the lead byte: with two further bytes it is 0x7F >>
        // 3 = 0x0F, which leaves the four payload bits.
        char32_t code = extra > 0 ? lead & (0x7Fu >> (extra + 1)) : lead;
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[pos + static_cast<size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        if (!valid) {
            emit(0xFFFD);
            // Only the bad lead byte is skipped, and the bytes after it are looked at again. A
            // broken E2 followed by "aa" therefore counts as three units.
            ++pos;
            continue;
        }
        pos += static_cast<size_t>(extra) + 1;
        // Code points above U+FFFF take two units: U+1F600 becomes 0xF600 after the subtraction
        // and is written as D83D DE00. One such character therefore has length 2.
        if (code >= 0x10000) {
            code -= 0x10000;
            emit(0xD800 + (code >> 10));
            emit(0xDC00 + (code & 0x3FF));
        } else {
            emit(code);
        }
    }
    return count;
}

// Writes a count by a small digit pattern: the zeros between the first and last placeholder give
// the least number of digits, and the text around them is kept. "x00" turns 5 into "x05". An empty
// pattern gives the plain number, and one without placeholders is returned as it is.
std::string FormatCount(uint64_t count, std::string_view pattern) {
    if (pattern.empty()) return std::to_string(count);
    const size_t first = pattern.find_first_of("0#");
    if (first == std::string_view::npos) return std::string(pattern);
    const size_t last = pattern.find_last_of("0#");
    const auto minDigits =
        static_cast<size_t>(std::count(pattern.begin() + static_cast<std::ptrdiff_t>(first),
                                       pattern.begin() + static_cast<std::ptrdiff_t>(last) + 1, '0'));
    // With only '#' placeholders a zero has no digits at all, so "#" turns 0 into an empty text.
    std::string digits = (count == 0 && minDigits == 0) ? std::string() : std::to_string(count);
    if (digits.size() < minDigits) digits.insert(0, minDigits - digits.size(), '0');
    std::string out(pattern.substr(0, first));
    out += digits;
    out += pattern.substr(last + 1);
    return out;
}

// The choice is made on the value before rounding, so 9.999 gets two decimals and then reads "10".
// A negative value is below 10 and gets two decimals as well.
int32_t DisplayDecimals(double value) {
    return value < 10 ? 2 : value < 100 ? 1 : 0;
}

// Room for any text WriteRounded gives plus a unit suffix.
constexpr size_t TEXT_BUFFER_SIZE = 32;

// The suffix letters GetUnitString gives; returns the end.
char* WriteUnit(char* out, int32_t index) {
    // Widened before abs, because the smallest int32 has no positive counterpart in 32 bits.
    const int64_t power =
        std::min<int64_t>(std::abs(static_cast<int64_t>(index)), Calculations::MAX_UNIT_IDX);
    // The first five powers have names in the table; from 5 on two letters count in base 26. Power
    // 5 is "aa", and power 31 has offset 26 and gives "ba".
    if (power < 5) {
        for (const char c : Calculations::units[static_cast<size_t>(power)]) *out++ = c;
        return out;
    }
    *out++ = static_cast<char>('a' + (power - 5) / 26);
    *out++ = static_cast<char>('a' + (power - 5) % 26);
    return out;
}

// The text ToGeneralString(RoundHalfToEven(value, decimals)) gives, for the texts views show all the
// time: 0 to 2 decimals and magnitudes below 1e12. There the rounded value has at most 14 significant
// digits, so its shortest round-trip text is its own digits, and the exact rounding can be had from
// one product. Returns the end, or nullptr for anything else (NaN included).
char* WriteRounded(char* out, double value, int32_t decimals) {
    static constexpr double scales[] = {1.0, 10.0, 100.0};
    static constexpr int64_t powers[] = {1, 10, 100};
    const double magnitude = std::fabs(value);
    if (decimals < 0 || decimals > 2 || !(magnitude < 1e12)) return nullptr;
    const double scale = scales[decimals];
    // Below 2^52, so the fraction is exact and every half is a double: a rounded product can only
    // land on the other side of a half by landing on the half itself.
    const double scaled = magnitude * scale;
    // From here the value is a whole count of its last decimal place: 1.05 with two decimals
    // becomes 105 units.
    auto units = static_cast<int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(units);
    if (fraction > 0.5) {
        ++units;
    } else if (fraction == 0.5) {
        // The exact product decides; only a true half goes to even.
        const double error = std::fma(magnitude, scale, -scaled);
        // 2.675 is stored slightly below its text, yet times 100 it gives exactly 267.5; the error
        // is negative, so it stays at 267. For 0.125 the error is zero and 12 is already even,
        // which gives 0.12, while 0.375 goes up to 0.38.
        if (error > 0 || (error == 0 && (units & 1) != 0)) ++units;
    }
    // Tested before the sign is written, so that -0.001 reads "0".
    if (units == 0) {
        *out++ = '0';  // zero never has a sign
        return out;
    }
    if (value < 0) *out++ = '-';
    int64_t whole = units / powers[decimals];
    int64_t rest = units % powers[decimals];
    // No trailing zeros.
    while (decimals > 0 && rest % 10 == 0) {
        // Dropping a zero also lowers decimals, which the padding below relies on: 150 units leave
        // rest 50, then 5 with one decimal, giving "1.5".
        rest /= 10;
        --decimals;
    }
    out = std::to_chars(out, out + 16, whole).ptr;
    if (decimals > 0) {
        *out++ = engine::Settings::Current().decimalSeparator;
        // to_chars writes no leading zeros, so the 5 left over from 105 units needs one to read
        // "1.05".
        if (decimals == 2 && rest < 10) *out++ = '0';
        out = std::to_chars(out, out + 2, rest).ptr;
    }
    return out;
}

}  // namespace

// --- Unit suffixes ---

int32_t Calculations::GetUnitIndex(std::string_view suffix) {
    // Three units are enough to tell a two-letter suffix from a longer one, so a long text is not
    // read to its end.
    char16_t codes[3];
    const int length = Utf16Units(suffix, codes, 3);
    // The constant makes "aa" the index 5: 97 * 26 + 97 - 2614 = 5. In the same way "ab" is 6 and
    // "ba" is 31, the reverse of GetUnitForPower. The two units are not checked to be letters.
    if (length == 2) return static_cast<int32_t>(codes[0]) * 26 + static_cast<int32_t>(codes[1]) - 2614;
    if (length > 2) return MAX_UNIT_IDX;
    // Only suffixes of no or one unit get here. An unknown one is logged and then counts as index
    // 0, so the number itself is kept.
    for (const auto& [name, index] : unitiyIndices) {
        if (name == suffix) return index;
    }
    engine::Log::Error("ERROR: unknown unit suffix \"" + std::string(suffix) + "\", read as no suffix");
    return 0;
}

// The sign of the index is ignored: -2 gives the same suffix as 2. GetUnitForPower, in contrast,
// gives an empty text for a negative power.
std::string Calculations::GetUnitString(int32_t index) {
    const int64_t magnitude = std::min<int64_t>(std::abs(static_cast<int64_t>(index)), MAX_UNIT_IDX);
    return GetUnitForPower(static_cast<int32_t>(magnitude));
}

std::string Calculations::GetUnitForPower(int32_t power) {
    power = std::min(power, MAX_UNIT_IDX);
    if (power < 0) return std::string();
    if (power < 5) return std::string(units[static_cast<size_t>(power)]);
    const int32_t offset = power - 5;
    // The braces build a text of these two characters; with parentheses the first would be taken
    // as a repeat count.
    return {static_cast<char>('a' + offset / 26), static_cast<char>('a' + offset % 26)};
}

// --- Normal form and raw arithmetic ---

Calculations::MantissaAndIndex Calculations::NormalizeUnit(double value, int64_t index) {
    // Must come first: infinity divided by 1000 stays infinite, so the loop below would never end.
    if (!std::isfinite(value)) {
        ReportNonFiniteMantissa();
        if (std::isnan(value)) return {0.0, 0};
        return {value < 0 ? -MAX_NORMAL_MANTISSA : MAX_NORMAL_MANTISSA, MAX_NORMAL_INDEX};
    }
    // Far outside the int32 range the result is capped or zero anyway; this keeps the steps below
    // from overflowing.
    int64_t i =
        std::clamp(index, std::numeric_limits<int64_t>::min() / 2, std::numeric_limits<int64_t>::max() / 2);
    // The steps work on the magnitude, and the sign returns at the end. 1500 at index 2 becomes
    // 1.5 at index 3, and 0.5 at index 0 becomes 500 at index -1.
    double m = std::fabs(value);
    while (m >= 1000) {
        m /= 1000;
        ++i;
    }
    // Zero has one form only, with index 0. This has to happen before the cap, or a zero with a
    // huge index would turn into the largest number.
    if (m == 0) i = 0;
    while (m > 0 && m < 1) {
        m *= 1000;
        --i;
    }
    // The index is compared after the loops, because a mantissa of 1000 or more can still push it
    // over the limit. The mantissa is replaced too, so all capped numbers of one sign are equal.
    if (i >= MAX_UNIT_IDX) {
        i = MAX_NORMAL_INDEX;
        m = MAX_NORMAL_MANTISSA;
    }
    // Smaller than any index can say: it underflows to zero.
    if (i < std::numeric_limits<int32_t>::min()) return {0.0, 0};
    return {value < 0 ? -m : m, i};
}

// Brings the smaller index up to the larger one: 2 at index 3 plus 500 at index 2 is 2 + 500 /
// 1000 = 2.5 at index 3. The sum may leave the normal range, as 600 + 700 at one index does.
Calculations::MantissaAndIndex Calculations::RawAddition(double x, int64_t i, double y, int64_t j) {
    if (i == j) return {x + y, i};
    // When the indices lie more than 102 apart the divisor is infinite, so a finite smaller number
    // adds nothing.
    if (i > j) return {x + y / PowerOfThousand(i - j), i};
    return {y + x / PowerOfThousand(j - i), j};
}

Calculations::MantissaAndIndex Calculations::RawMultiplication(double x, int64_t i, double y, int64_t j) {
    return {x * y, i + j};
}

// A zero divisor does not throw: the mantissa becomes infinite, or NaN for 0 / 0, and
// NormalizeUnit then turns that into the largest number or zero.
Calculations::MantissaAndIndex Calculations::RawDivision(double x, int64_t i, double y, int64_t j) {
    return {x / y, i - j};
}

double Calculations::PowerOfThousand(int64_t exponent) {
    // Built on the first call; C++ makes sure that threads calling at the same time wait for the
    // finished table.
    static const PowerTable table;
    if (exponent > POW_TABLE_MAX) return std::numeric_limits<double>::infinity();
    if (exponent < POW_TABLE_MIN) return 0.0;
    return table.values[exponent - POW_TABLE_MIN];
}

// --- Minima and maxima ---

Calculations::IndexedNumber Calculations::MaxWithIndex(std::span<const GigaNumber> numbers) {
    // Index -1 marks an empty list. Callers must check it before using it as a position.
    if (numbers.empty()) return {-1, GigaNumber()};
    IndexedNumber best{0, numbers[0]};
    for (size_t k = 1; k < numbers.size(); ++k) {
        // The strict comparison keeps the first of equal numbers: for 4, 9, 9 the index is 1.
        if (numbers[k] > best.value) best = {static_cast<int32_t>(k), numbers[k]};
    }
    return best;
}

Calculations::IndexedNumber Calculations::MinWithIndex(std::span<const GigaNumber> numbers) {
    if (numbers.empty()) return {-1, GigaNumber()};
    IndexedNumber best{0, numbers[0]};
    for (size_t k = 1; k < numbers.size(); ++k) {
        // Ties go to the first one here too.
        if (numbers[k] < best.value) best = {static_cast<int32_t>(k), numbers[k]};
    }
    return best;
}

// --- Number texts ---

std::string Calculations::ToString(double value) {
    return ToRoundedString(value, DisplayDecimals(value));
}

std::string Calculations::ToLimitedString(float value, int32_t decimals) {
    if (decimals < 0 || decimals > MAX_ROUNDING_DECIMALS) {
        engine::Log::Error("ERROR: ToLimitedString cannot round to " + std::to_string(decimals) +
                           " decimals");
        // After the error the text is still made, with the nearest allowed count: 20 decimals
        // become 15.
        decimals = std::clamp(decimals, 0, MAX_ROUNDING_DECIMALS);
    }
    double bound = 1.0;
    for (int32_t k = 0; k < decimals; ++k) bound /= 10;
    const double widened = value;
    // Shows that a tiny positive value is not nothing: with two decimals 0.004 reads "< 0.01" and
    // not "0". Zero and negative values are written normally.
    if (widened > 0 && widened <= bound) return "< " + ToRoundedString(bound, decimals);
    return ToRoundedString(widened, decimals);
}

GigaNumber Calculations::RoundSmallNumbers(const GigaNumber& value) {
    // Below 1000 the number becomes whole, halves going to the even neighbour: 12.5 becomes 12 and
    // 999.5 becomes 1000. From 1000 on it is returned unchanged.
    if (value < GigaNumber(1000))
        return GigaNumber(SaturatingCast<int32_t>(RoundHalfToEven(value.GetValue(), 0)));
    return value;
}

double Calculations::RoundHalfToEven(double value, int32_t decimals) {
    decimals = std::clamp(decimals, 0, MAX_ROUNDING_DECIMALS);
    if (!std::isfinite(value)) return value;
    // The default rounding mode rounds halves to even, exactly.
    if (decimals == 0) return std::nearbyint(value);
    // From 2^52 on a double has no fraction left to round.
    if (std::fabs(value) >= 4503599627370496.0) return value;
    // The fixed text is the exact value rounded halves-to-even; reading it back gives the nearest double.
    char text[64];
    // At most 16 digits stand before the point, as values from 2^52 on have already returned. With
    // sign, point and 15 decimals that makes 33 characters, so the buffer is large enough.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    double rounded = value;
    std::from_chars(text, written.ptr, rounded, std::chars_format::fixed);
    return rounded;
}

std::string Calculations::ToRoundedString(double value, int32_t decimals) {
    decimals = std::clamp(decimals, 0, MAX_ROUNDING_DECIMALS);
    char buffer[TEXT_BUFFER_SIZE];
    // WriteRounded adds no terminator, so the length has to come from the end pointer.
    if (const char* end = WriteRounded(buffer, value, decimals))
        return std::string(buffer, static_cast<size_t>(end - buffer));
    return ToGeneralString(RoundHalfToEven(value, decimals));
}

std::string Calculations::ToUnitString(double value, int32_t unitIndex) {
    char buffer[TEXT_BUFFER_SIZE];
    char* end = WriteRounded(buffer, value, DisplayDecimals(value));
    // DisplayDecimals gives only 0 to 2, so this path is taken just for NaN and for magnitudes
    // from 1e12 on.
    if (end == nullptr) return ToString(value) + GetUnitString(unitIndex);
    end = WriteUnit(end, unitIndex);
    return std::string(buffer, end);
}

std::string Calculations::ToGeneralString(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-\xE2\x88\x9E" : "\xE2\x88\x9E";
    // Negative zero compares equal to zero, so it loses its sign here.
    if (value == 0) return "0";

    // Shortest round-trip digits and the decimal exponent: d.ddd e±x.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view sci(buffer, static_cast<size_t>(written.ptr - buffer));
    const size_t ePos = sci.find('e');
    const bool negative = sci.front() == '-';
    std::string digits;
    // Collects the bare digits without sign and point: 1234.5 arrives as 1.2345e+03 and leaves
    // "12345" with exponent 3. The layouts below only place the separator and add zeros.
    for (char c : sci.substr(negative ? 1 : 0, ePos - (negative ? 1 : 0))) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    {
        const std::string_view expText = sci.substr(ePos + 1);
        // from_chars accepts a minus but not a plus, so the plus has to be stepped over.
        const size_t skip = expText.front() == '+' ? 1 : 0;
        std::from_chars(expText.data() + skip, expText.data() + expText.size(), exponent);
    }

    const char separator = engine::Settings::Current().decimalSeparator;
    std::string out;
    if (negative) out += '-';
    // Fixed notation covers 0.0001 up to just below 1e15. Outside it the exponent has a sign and
    // at least two digits: 0.00001 reads "1E-05".
    if (exponent >= 15 || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
        return out;
    }
    if (exponent < 0) {
        out += '0';
        out += separator;
        // The exponent counts the place of the first digit, so one zero fewer goes after the
        // separator: 0.05 has exponent -2 and gets one.
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    const auto integerDigits = static_cast<size_t>(exponent) + 1;
    // Trailing zeros are not among the shortest digits and must be put back: 1200 has the digits
    // "12" and exponent 3, so two zeros follow.
    if (digits.size() <= integerDigits) {
        out += digits;
        out.append(integerDigits - digits.size(), '0');
    } else {
        out.append(digits, 0, integerDigits);
        out += separator;
        out.append(digits, integerDigits);
    }
    return out;
}

// --- Time texts ---

std::string Calculations::ToTimeString(int64_t seconds) {
    // Writes at most two units and leaves out those that are zero, so 0 seconds gives an empty
    // text.
    return ToTimeString(seconds, TimeStringFormat::FormatShort, 2, "", false);
}

std::string Calculations::ToTimeString(int64_t value, TimeStringFormat format, int32_t maxTimeUnits,
                                       std::string_view valueFormat, bool forceTimeUnits) {
    const auto unitList = GetTimeStringFormatUnitList(format);
    // Unsigned, so that the most negative 64-bit value has a magnitude too.
    uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string result;
    bool forced = false;
    for (size_t k = 0; k < unitList.size(); ++k) {
        const auto& unit = unitList[k];
        const auto unitSeconds = static_cast<uint64_t>(unit.seconds);
        // Each unit takes its whole count and hands on the remainder, which needs a list sorted
        // from the largest unit down. With units of 3600, 60 and 1 seconds, 3725 gives 1, 2 and 5.
        const uint64_t count = rest / unitSeconds;
        rest %= unitSeconds;
        const bool lastUnit = k + 1 == unitList.size();
        // Leading zero units are skipped. Once a unit is written, forceTimeUnits keeps the zeros
        // after it, and it also makes the last unit appear when everything before was zero.
        if (count == 0 && !forced && !(lastUnit && forceTimeUnits)) continue;
        result += FormatCount(count, valueFormat);
        result += unit.periodName;
        // Counts written units only, and what remains is cut off, not rounded. A limit of zero or
        // less never reaches zero here and so means no limit.
        if (--maxTimeUnits == 0) break;
        forced = forceTimeUnits;
    }
    if (value < 0) result.insert(0, "-");
    return result;
}

std::span<const Calculations::TimeStringFormatUnit> Calculations::GetTimeStringFormatUnitList(
    TimeStringFormat format) {
    switch (format) {
        case TimeStringFormat::FormatForItems:
            return ItemFormatList;
        case TimeStringFormat::FormatHourOnly:
            return HourOnlyFormatList;
        case TimeStringFormat::FormatTimerComponent:
            return TimerComponentFormatList;
        // Leaves the switch for the short list below, which also serves any value outside the
        // enumeration.
        case TimeStringFormat::FormatShort:
            break;
    }
    return ShortFormatList;
}

Calculations::Period Calculations::GetPeriod(int64_t number, int64_t unitSeconds) {
    if (unitSeconds == 0) throw DivideByZeroError();
    // Handled apart because the smallest int64 divided by -1 does not fit, and in C++ both the
    // division and its remainder would then be undefined.
    if (unitSeconds == -1) {
        if (number == std::numeric_limits<int64_t>::min()) throw std::overflow_error("GetPeriod overflows");
        return {-number, 0};
    }
    // Both results round toward zero, so the remainder takes the sign of the number: -7 by 2 gives
    // -3 and -1.
    return {number / unitSeconds, number % unitSeconds};
}

// --- Parsing ---

Calculations::MantissaAndIndex Calculations::ParseGigaNumber(std::string_view text) {
    if (text.empty()) return {0.0, 0};
    bool negative = false;
    if (text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    std::string number;
    std::string suffix;
    bool seenPoint = false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (digit || c == '.') {
            // A digit or point after the suffix has begun makes the whole text malformed and gives
            // zero. Exponents are refused this way: in "1e5" the e starts a suffix and the 5
            // follows it.
            if (!suffix.empty()) return {0.0, 0};
            if (c == '.') {
                if (seenPoint) return {0.0, 0};
                seenPoint = true;
            }
            number += c;
        } else {
            // Every other character counts as suffix, spaces and a second minus included;
            // GetUnitIndex then decides what it means.
            suffix += c;
        }
    }
    // A suffix without a number, or a lone minus, is zero.
    if (number.empty()) return {0.0, 0};

    double parsed = 0.0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), parsed, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Too many digits before the point overflow to infinity; a long run of zeros after it is 0.
        const size_t significant = number.find_first_not_of('0');
        // Leading zeros say nothing about size, so the first other character decides: a digit
        // means a huge whole part, a point means a tiny fraction.
        const bool overflow = significant != std::string::npos && number[significant] != '.';
        parsed = overflow ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != number.data() + number.size()) {
        // A lone point ends here, as it has no digits to read.
        return {0.0, 0};
    }
    if (negative) parsed = -parsed;
    // "-1.5aa" arrives as -1.5 with index 5. An infinite value from above becomes the largest
    // number of its sign here.
    return NormalizeUnit(parsed, GetUnitIndex(suffix));
}

// --- Formulas ---

GigaNumber Calculations::CalculateVolumeSpeed(const GigaNumber& volume, float time) {
    return volume / GigaNumber(time);
}

// Gives the change in speed, not the new speed: 100 in 10 seconds raised by 50 is 15 - 10 = 5. It
// turns negative when the added time outweighs the volume: 10 more seconds and no volume give 5 -
// 10 = -5.
GigaNumber Calculations::CalculateUpgradeVolumeSpeed(const GigaNumber& currentVolume,
                                                     const GigaNumber& deltaVolume, float currentTime,
                                                     float deltaTime) {
    return CalculateVolumeSpeed(currentVolume + deltaVolume, currentTime + deltaTime) -
           CalculateVolumeSpeed(currentVolume, currentTime);
}

Calculations::DynamicPrice Calculations::CalculateDynamicBottleCapsPrice(const GigaNumber& costs,
                                                                         const GigaNumber& idleEarnings,
                                                                         int64_t minBottleCapsCost,
                                                                         int64_t maxBottleCapsCost,
                                                                         int64_t bottleCapsPerHour) {
    // Without positive earnings there is no time to price, so the flag is false and the price is
    // the maximum. This also keeps zero out of the division below.
    if (!(idleEarnings > GigaNumber())) return {false, maxBottleCapsCost};
    // Seconds of idle earnings that the cost stands for.
    const double seconds = (costs / idleEarnings).GetValue();
    // The maximum is applied last and so wins over a larger minimum. std::min returns its first
    // argument when the comparison fails, which lets a NaN through to the check below.
    double price = std::min(
        static_cast<double>(minBottleCapsCost) + seconds / 36000.0 * static_cast<double>(bottleCapsPerHour),
        static_cast<double>(maxBottleCapsCost));
    // Only an infinite time at zero caps per hour gets here; never sell for nothing.
    if (std::isnan(price)) price = static_cast<double>(maxBottleCapsCost);
    // A double can hold the largest int64 only as 2^63, one more than fits, so a plain cast could
    // be undefined at a very high maximum.
    return {true, SaturatingCast<int64_t>(price)};
}

}  // namespace game
