#pragma once

#include <cctype>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"

namespace game {

// The text form in which collections store their elements, and its way back: texts as they are,
// integers in decimal digits, numbers in the shortest form that reads back exactly (invariant, '.'
// as decimal point), booleans as "True" or "False", enumerations by name.
template <class T>
std::string ToSavegameText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return EnumToString(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        static_assert(std::is_floating_point_v<T>, "no savegame text form for this type");
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
}

namespace detail {

inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

template <class N>
std::optional<N> ParseNumber(std::string_view text) {
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    N number{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace detail

// Nothing when the text is not of T's form (a number out of T's range included).
template <class T>
std::optional<T> FromSavegameText(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
        return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
        std::string lower(detail::TrimBlanks(text));
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == "true") return true;
        if (lower == "false") return false;
        return std::nullopt;
    } else if constexpr (std::is_enum_v<T>) {
        return EnumTryParse<T>(text);
    } else if constexpr (std::is_same_v<T, float>) {
        auto number = detail::ParseNumber<double>(text);
        if (!number) return std::nullopt;
        return NarrowToFloat(*number);
    } else {
        static_assert(std::is_arithmetic_v<T>, "no savegame text form for this type");
        return detail::ParseNumber<T>(text);
    }
}

}  // namespace game
