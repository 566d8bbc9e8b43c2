/*
 * Implements big-number arithmetic, comparison, JSON and text on a mantissa and a power-of-1000
 * index. Constructors, JSON reading and arithmetic bring their results to normal form before
 * storing them, through Normalise or NormalizeUnit directly. Comparison, zero tests and display
 * rely on that form and do not check it again. Raw results carry a 64-bit index until
 * normalisation, which brings it into the 32-bit range. The compound operators and the increments
 * are built on the binary operators, so they follow the same rules.
 */
#include "core/values/GigaNumber.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <ostream>

#include "core/values/Calculations.h"
#include "core/values/SaturatingCast.h"

namespace game {
namespace {

// A missing or null member reads as 0, like the savegame's placeholders do.
const nlohmann::ordered_json* Member(const nlohmann::ordered_json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return nullptr;
    if (!it->is_number()) {
        throw std::invalid_argument(std::string("GigaNumber: member \"") + key +
                                    "\" is not a number: " + it->dump());
    }
    // Points into the caller's document, so it is valid only while that document lives unchanged.
    return &*it;
}

}  // namespace

GigaNumber GigaNumber::Normalise(double mantissa, int64_t index) {
    // Most results already are in normal form (NaN fails the test and takes the long way).
    const double magnitude = std::fabs(mantissa);
    // Passing this test also proves that the index fits int32_t, so the cast loses nothing. Zero
    // fails it as well and is settled by NormalizeUnit, as is 1500 at index 0, which becomes (1.5,
    // 1).
    if (magnitude >= 1 && magnitude < 1000 && index <= MAX_NORMAL_UNIT_INDEX &&
        index >= std::numeric_limits<int32_t>::min()) {
        return GigaNumber(Normalised{}, mantissa, static_cast<int32_t>(index));
    }
    const auto normal = Calculations::NormalizeUnit(mantissa, index);
    return GigaNumber(Normalised{}, normal.value, static_cast<int32_t>(normal.unitIndex));
}

GigaNumber::GigaNumber(double mantissa, int32_t index) : GigaNumber(Normalise(mantissa, index)) {}

GigaNumber::GigaNumber(double mantissa, std::string_view unitSuffix)
    : GigaNumber(Normalise(mantissa, Calculations::GetUnitIndex(unitSuffix))) {}

GigaNumber::GigaNumber(int32_t number) : GigaNumber(static_cast<double>(number), 0) {}
// A double holds integers exactly only up to 2^53; larger ones are rounded here.
GigaNumber::GigaNumber(int64_t number) : GigaNumber(static_cast<double>(number), 0) {}
GigaNumber::GigaNumber(float number) : GigaNumber(static_cast<double>(number), 0) {}
GigaNumber::GigaNumber(double number) : GigaNumber(number, 0) {}

GigaNumber::GigaNumber(std::string_view text) {
    const auto parsed = Calculations::ParseGigaNumber(text);
    *this = Normalise(parsed.value, parsed.unitIndex);
}

nlohmann::ordered_json GigaNumber::ToJson() const {
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[JSON_VALUE_KEY] = value;
    json[JSON_UNIT_KEY] = unitIndex;
    return json;
}

GigaNumber GigaNumber::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        throw std::invalid_argument("GigaNumber: expected an object {\"value\", \"unity\"}, got " +
                                    json.dump());
    }
    double mantissa = 0.0;
    if (const auto* node = Member(json, JSON_VALUE_KEY)) mantissa = node->get<double>();
    int32_t index = 0;
    if (const auto* node = Member(json, JSON_UNIT_KEY)) {
        // The savegame stores every number as a double; other writers may give integers.
        if (node->is_number_unsigned()) {
            // This branch has to come before the signed one: is_number_integer() is true for
            // unsigned values too, and get<int64_t>() could not represent those above its range.
            index = SaturatingCast<int32_t>(node->get<uint64_t>());
        } else if (node->is_number_integer()) {
            index = SaturatingCast<int32_t>(node->get<int64_t>());
        } else {
            index = SaturatingCast<int32_t>(node->get<double>());
        }
    }
    // Stored pairs need not be in normal form: {"value": 2500, "unity": 0} loads as (2.5, 1).
    return Normalise(mantissa, index);
}

double GigaNumber::GetValue() const {
    // Keeps the result nonzero where 1000^index would underflow to 0, as it does at index -200
    // (1e-600).
    if (unitIndex < -3) return 1e-10;
    return ToDouble();
}

double GigaNumber::ToDouble() const {
    // Index 102 (1e306) is the last whose power of 1000 is finite in a double.
    return value * Calculations::PowerOfThousand(unitIndex);
}

bool GigaNumber::IsZero() const {
    // In normal form a nonzero mantissa is at least 1 in size, so small numbers are not mistaken
    // for zero: 0.5 is (500, -1).
    return std::fabs(value) < ZERO_DELTA;
}

GigaNumber& GigaNumber::operator++() {
    // From index 7 on, adding 1 returns the number unchanged, because operator+ treats the smaller
    // operand as negligible.
    return *this += GigaNumber(1);
}

GigaNumber GigaNumber::operator++(int) {
    GigaNumber before = *this;
    ++*this;
    return before;
}

GigaNumber& GigaNumber::operator--() {
    return *this -= GigaNumber(1);
}

GigaNumber GigaNumber::operator--(int) {
    GigaNumber before = *this;
    --*this;
    return before;
}

GigaNumber& GigaNumber::operator+=(const GigaNumber& other) {
    return *this = *this + other;
}
GigaNumber& GigaNumber::operator-=(const GigaNumber& other) {
    return *this = *this - other;
}
GigaNumber& GigaNumber::operator*=(const GigaNumber& other) {
    return *this = *this * other;
}
GigaNumber& GigaNumber::operator/=(const GigaNumber& other) {
    return *this = *this / other;
}

// Reached when the indices are less than 7 apart or the operand with the higher index is zero. The
// sum can leave the normal form: 600 + 600 is 1200, stored as (1.2, 1).
GigaNumber GigaNumber::AddNear(const GigaNumber& a, const GigaNumber& b) {
    const auto sum = Calculations::RawAddition(a.value, a.unitIndex, b.value, b.unitIndex);
    return Normalise(sum.value, sum.unitIndex);
}

GigaNumber operator*(const GigaNumber& a, const GigaNumber& b) {
    // Example: 200k * 50m, (200, 1) and (50, 2), is 10000 at index 3, which normalises to (10, 4),
    // or 10T.
    const auto product = Calculations::RawMultiplication(a.value, a.unitIndex, b.value, b.unitIndex);
    // Products leave the normal form about as often as they keep it: no shortcut to guess at.
    const auto normal = Calculations::NormalizeUnit(product.value, product.unitIndex);
    return GigaNumber(GigaNumber::Normalised{}, normal.value, static_cast<int32_t>(normal.unitIndex));
}

GigaNumber operator/(const GigaNumber& a, const GigaNumber& b) {
    // Tested before dividing and whatever the dividend is, so 0 / 0 throws as well.
    if (b.value == 0.0) throw DivideByZeroError();
    const auto quotient = Calculations::RawDivision(a.value, a.unitIndex, b.value, b.unitIndex);
    return GigaNumber::Normalise(quotient.value, quotient.unitIndex);
}

bool operator==(const GigaNumber& a, const GigaNumber& b) {
    // The tolerance applies to the mantissa, so it grows with the unit: at index 2 a difference of
    // 1e-7 is worth 0.1.
    return a.unitIndex == b.unitIndex && std::fabs(a.value - b.value) < GigaNumber::ZERO_DELTA;
}

// The index decides before the mantissa, and a zero is only ever compared at index 0.
bool operator<(const GigaNumber& a, const GigaNumber& b) {
    // For 0.5, held as (500, -1), against 0 the index test would say less, but the zero check
    // blocks it. The reverse comparison fails on the index, so neither is less than the other.
    return (a.unitIndex < b.unitIndex && !b.IsZero()) || (a.unitIndex == b.unitIndex && a.value < b.value);
}

bool operator>(const GigaNumber& a, const GigaNumber& b) {
    return (a.unitIndex > b.unitIndex && !a.IsZero()) || (a.unitIndex == b.unitIndex && a.value > b.value);
}

int GigaNumber::CompareTo(const GigaNumber& other) const {
    if (*this > other) return 1;
    if (*this < other) return -1;
    return 0;
}

int GigaNumber::CompareTo(double other) const {
    return CompareTo(GigaNumber(other));
}

std::size_t GigaNumber::GetHashCode() const {
    const std::size_t h1 = std::hash<double>{}(value);
    const std::size_t h2 = std::hash<int32_t>{}(unitIndex);
    // Mixing in the index separates numbers that share a mantissa, such as 1k and 1m.
    return h1 ^ (h2 + static_cast<std::size_t>(0x9e3779b97f4a7c15ull) + (h1 << 6) + (h1 >> 2));
}

std::string GigaNumber::ToString() const {
    // A negative index means a magnitude below 1, so 0.5 shows as "0".
    if (unitIndex < 0) return "0";
    return Calculations::ToUnitString(value, unitIndex);
}

std::string GigaNumber::ToString(bool ignoreDecimalForSmallNumbers) const {
    // Halves go to even, so 12.5 gives "12"; from 1000 on the index is above 0 and the flag has no
    // effect.
    if (ignoreDecimalForSmallNumbers && unitIndex == 0) return Calculations::ToRoundedString(value, 0);
    return ToString();
}

std::ostream& operator<<(std::ostream& out, const GigaNumber& number) {
    // The shortest form of a double needs at most 24 characters, so 32 suffice. to_chars writes no
    // terminator, hence the explicit length below.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number.GetMantissa()).ptr;
    return out << '(' << std::string_view(buffer, static_cast<size_t>(end - buffer)) << ", "
               << number.GetUnitIndex() << ')';
}

// nlohmann::json finds this pair by argument-dependent lookup, so both must stay in the namespace
// of GigaNumber.
void to_json(nlohmann::ordered_json& json, const GigaNumber& number) {
    json = number.ToJson();
}

void from_json(const nlohmann::ordered_json& json, GigaNumber& number) {
    number = GigaNumber::FromJson(json);
}

}  // namespace game
