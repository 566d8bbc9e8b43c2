#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

// Raised by a big-number division whose divisor is exactly zero.
class DivideByZeroError : public std::domain_error {
public:
    DivideByZeroError() : std::domain_error("Attempted to divide by zero.") {}
};

// A number that can grow through some two thousand decimal orders of magnitude: a double mantissa
// times 1000 to the power of a unit index. Always in normal form: zero is (0, 0); otherwise
// 1 <= |mantissa| < 1000, the index has no lower bound (0.5 is 500 at index -1) and is at most 679,
// where everything larger is held as 999 of its sign.
//
// The order looks at the index before the mantissa and never orders a zero against a number below 1,
// so it is not a strict weak ordering: do not hand it to std::sort or ordered containers.
class GigaNumber {
public:
    static constexpr double ZERO_DELTA = 1e-7;
    static constexpr const char* JSON_VALUE_KEY = "value";
    static constexpr const char* JSON_UNIT_KEY = "unity";
    // The largest index a normalised number takes (its suffix is "zy").
    static constexpr int32_t MAX_NORMAL_UNIT_INDEX = 679;

    constexpr GigaNumber() = default;
    GigaNumber(double mantissa, int32_t unitIndex);
    GigaNumber(double mantissa, std::string_view unitSuffix);
    GigaNumber(double mantissa, const char* unitSuffix)
        : GigaNumber(mantissa, std::string_view(unitSuffix)) {}
    explicit GigaNumber(int32_t number);
    explicit GigaNumber(int64_t number);
    explicit GigaNumber(float number);
    explicit GigaNumber(double number);
    // Parses texts such as "1.5k", "-12aa" or "300"; text that does not parse gives zero.
    explicit GigaNumber(std::string_view text);
    explicit GigaNumber(const char* text) : GigaNumber(std::string_view(text)) {}
    explicit GigaNumber(const std::string& text) : GigaNumber(std::string_view(text)) {}

    // The savegame form {"value": mantissa, "unity": index}. Reading requires an object; a missing
    // or null member reads as 0, any other non-number member throws std::invalid_argument.
    nlohmann::ordered_json ToJson() const;
    static GigaNumber FromJson(const nlohmann::ordered_json& json);

    double GetMantissa() const { return value; }
    int32_t GetUnitIndex() const { return unitIndex; }
    // The plain value, but 1e-10 for anything with an index below -3.
    double GetValue() const;
    // mantissa * 1000^index; overflows to infinity for large indices.
    double ToDouble() const;
    explicit operator double() const { return ToDouble(); }

    bool IsZero() const;
    explicit operator bool() const { return !IsZero(); }
    bool operator!() const { return IsZero(); }

    GigaNumber operator+() const { return *this; }
    // A zero keeps its positive sign; any other normal number stays normal when negated.
    GigaNumber operator-() const {
        return value == 0.0 ? *this : GigaNumber(Normalised{}, -value, unitIndex);
    }
    GigaNumber& operator++();
    GigaNumber operator++(int);
    GigaNumber& operator--();
    GigaNumber operator--(int);
    GigaNumber& operator+=(const GigaNumber& other);
    GigaNumber& operator-=(const GigaNumber& other);
    GigaNumber& operator*=(const GigaNumber& other);
    GigaNumber& operator/=(const GigaNumber& other);

    // Inline: most sums in play meet operands far apart, where the larger one is the exact result.
    friend GigaNumber operator+(const GigaNumber& a, const GigaNumber& b) {
        const int64_t gap = int64_t{a.unitIndex} - b.unitIndex;
        if (gap >= NEGLIGIBLE_INDEX_GAP && a.value != 0.0) return a;
        if (gap <= -NEGLIGIBLE_INDEX_GAP && b.value != 0.0) return b;
        return AddNear(a, b);
    }
    friend GigaNumber operator-(const GigaNumber& a, const GigaNumber& b) { return a + (-b); }
    friend GigaNumber operator*(const GigaNumber& a, const GigaNumber& b);
    // Throws DivideByZeroError when b's mantissa is exactly 0.
    friend GigaNumber operator/(const GigaNumber& a, const GigaNumber& b);

    // Same index and mantissas within ZERO_DELTA.
    friend bool operator==(const GigaNumber& a, const GigaNumber& b);
    friend bool operator<(const GigaNumber& a, const GigaNumber& b);
    friend bool operator>(const GigaNumber& a, const GigaNumber& b);
    friend bool operator<=(const GigaNumber& a, const GigaNumber& b) { return a < b || a == b; }
    friend bool operator>=(const GigaNumber& a, const GigaNumber& b) { return a > b || a == b; }

    // 1 when greater, else -1 when less, else 0.
    int CompareTo(const GigaNumber& other) const;
    int CompareTo(double other) const;
    bool Equals(const GigaNumber& other) const { return *this == other; }
    std::size_t GetHashCode() const;

    // Display text: "0" below index 0, else the mantissa with 2 decimals below 10, 1 below 100 and
    // none above (halves to even, device culture), followed by the unit suffix.
    std::string ToString() const;
    // At index 0 with the flag set: the mantissa as a whole number without decimals.
    std::string ToString(bool ignoreDecimalForSmallNumbers) const;

private:
    struct Normalised {};
    constexpr GigaNumber(Normalised, double mantissa, int32_t index) : value(mantissa), unitIndex(index) {}
    static GigaNumber Normalise(double mantissa, int64_t index);
    // From this index gap on the smaller operand scales below 1e-18, less than half a unit in the
    // last place of any mantissa of at least 1, so the sum is the larger operand exactly. A zero
    // mantissa only occurs at index 0, where the sum must still take the other operand's value.
    static constexpr int64_t NEGLIGIBLE_INDEX_GAP = 7;
    // The sum when neither operand outweighs the other that far.
    static GigaNumber AddNear(const GigaNumber& a, const GigaNumber& b);

    double value = 0.0;
    int32_t unitIndex = 0;
};

// Diagnostic form "(mantissa, index)" at full precision, for logs and test failures.
std::ostream& operator<<(std::ostream& out, const GigaNumber& number);

void to_json(nlohmann::ordered_json& json, const GigaNumber& number);
void from_json(const nlohmann::ordered_json& json, GigaNumber& number);

}  // namespace game

template <>
struct std::hash<game::GigaNumber> {
    std::size_t operator()(const game::GigaNumber& number) const noexcept { return number.GetHashCode(); }
};
