#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

// One enumerator of a name table.
template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

// The enumerator names of an enumeration. C++ cannot list them by itself, so every enumeration whose
// values are shown or stored by name specialises this next to its declaration:
//
//   template <>
//   struct EnumNames<FiatFloatNumber::Currency> {
//       static constexpr EnumEntry<FiatFloatNumber::Currency> entries[] = {
//           {FiatFloatNumber::Currency::Euro, "Euro"}, ...};
//   };
//
// The savegame stores enumerations by these names, so a name must never change once shipped.
template <class E>
struct EnumNames {};

template <class E>
concept HasEnumNames = std::is_enum_v<E> && requires {
    { EnumNames<E>::entries[0].value } -> std::convertible_to<E>;
    { EnumNames<E>::entries[0].name } -> std::convertible_to<std::string_view>;
};

// The enumerator's name; its number when no enumerator has that value. The first of several names
// for one value wins.
template <class E>
std::string EnumToString(E value) {
    static_assert(std::is_enum_v<E>, "EnumToString needs an enumeration");
    static_assert(HasEnumNames<E>, "specialise game::EnumNames<E> with the enumerator names");
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.value == value) return std::string(entry.name);
    }
    using U = std::underlying_type_t<E>;
    // Widen so that 8-bit underlying types print as numbers, not characters.
    if constexpr (std::is_signed_v<U>) {
        return std::to_string(static_cast<int64_t>(static_cast<U>(value)));
    } else {
        return std::to_string(static_cast<uint64_t>(static_cast<U>(value)));
    }
}

// Reads an enumeration value from its exact (case-sensitive) name, or from a decimal number
// (optionally signed) that fits the underlying type. Anything else gives no value.
template <class E>
std::optional<E> EnumTryParse(std::string_view text) {
    static_assert(std::is_enum_v<E>, "EnumTryParse needs an enumeration");
    static_assert(HasEnumNames<E>, "specialise game::EnumNames<E> with the enumerator names");
    for (const auto& entry : EnumNames<E>::entries) {
        if (entry.name == text) return entry.value;
    }
    if (text.empty()) return std::nullopt;
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+') return std::nullopt;
    using U = std::underlying_type_t<E>;
    U number{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<E>(number);
}

}  // namespace game
