/*
 * Reads numbers from text without consulting any locale. ParseDouble scans the trimmed text by
 * hand and collects sign, digits, fraction and exponent into a plain string that std::from_chars
 * accepts, then converts that string. ParseFloat narrows its result, while ParseInt32 hands its
 * text to from_chars directly. Text left over after the number makes a parser return nothing, so a
 * partly numeric field is refused instead of cut short.
 */
#include "core/values/EnUsNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace game::EnUsNumbers {
namespace {

// The range covers tab, line feed, vertical tab, form feed and carriage return; unlike
// std::isspace it does not depend on the C locale.
bool IsNumberWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    std::size_t i = 0;
    std::size_t n = text.size();
    while (i < n && IsNumberWhiteSpace(text[i])) ++i;
    while (n > i && IsNumberWhiteSpace(text[n - 1])) --n;
    return text.substr(i, n - i);
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
    text = Trimmed(text);
    std::size_t i = 0;
    const std::size_t n = text.size();

    std::string normal;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normal += '-';
        ++i;
    }
    std::string integer;
    while (i < n) {
        if (IsDigit(text[i])) {
            integer += text[i++];
        } else if (text[i] == ',' && !integer.empty()) {
            // Separators are dropped without checking group sizes, so "1,234" and "12,34" both
            // read as 1234.
            ++i;
        } else {
            break;
        }
    }
    std::string fraction;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) fraction += text[i++];
    }
    // One side of the point is enough: ".5" and "5." pass, a lone "-" or "." does not.
    if (integer.empty() && fraction.empty()) return std::nullopt;
    std::string exponent;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            if (text[i] == '-') exponent += '-';
            ++i;
        }
        const std::size_t digitsStart = exponent.size();
        while (i < n && IsDigit(text[i])) exponent += text[i++];
        if (exponent.size() == digitsStart) return std::nullopt;
    }
    if (i != n) return std::nullopt;

    // from_chars gets the rebuilt text: "-1,234.5E+3" becomes "-1234.5e3", that is -1234500. It
    // takes no leading '+' and no commas, which is why both were left out above.
    normal += integer.empty() ? "0" : integer;
    if (!fraction.empty()) normal += "." + fraction;
    if (!exponent.empty()) normal += "e" + exponent;
    double value = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (error != std::errc() || end != normal.data() + normal.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = ParseDouble(text);
    // The range is checked before narrowing, because converting a double beyond the float range is
    // undefined behaviour.
    if (!value || std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<int32_t> ParseInt32(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a '-' but not a '+'.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // Without this test "+-5" would pass, since from_chars would accept the remaining "-5".
        if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace game::EnUsNumbers
