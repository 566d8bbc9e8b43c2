#pragma once

#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

namespace game {

// Conversions that clamp to the target's range instead of being undefined behaviour.
// Floating-point sources are truncated toward zero like a plain cast; NaN gives 0, values at or
// beyond the target's range give its minimum or maximum (infinities included).
template <std::integral To, std::floating_point From>
constexpr To SaturatingCast(From value) noexcept {
    if (value != value) return To{0};  // NaN
    // 2^(value bits of To) and its negation are exact in every floating-point type we use.
    constexpr From upperExclusive = static_cast<From>(std::numeric_limits<To>::max() / 2 + 1) * From{2};
    constexpr From lower = static_cast<From>(std::numeric_limits<To>::min());
    if (value <= lower) return std::numeric_limits<To>::min();
    if (value >= upperExclusive) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

// Narrowing between integer types, clamped to the target's range.
template <std::integral To, std::integral From>
constexpr To SaturatingCast(From value) noexcept {
    if (std::cmp_less(value, std::numeric_limits<To>::min())) return std::numeric_limits<To>::min();
    if (std::cmp_greater(value, std::numeric_limits<To>::max())) return std::numeric_limits<To>::max();
    return static_cast<To>(value);
}

}  // namespace game
