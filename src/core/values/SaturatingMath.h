#pragma once

#include <cstdint>
#include <limits>

namespace game {

// 64-bit sums and differences that clamp instead of overflowing: stored instants come from the
// savegame and may be anything.
constexpr int64_t SaturatingAdd(int64_t a, int64_t b) noexcept {
    int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) {
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return result;
}

constexpr int64_t SaturatingSub(int64_t a, int64_t b) noexcept {
    int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) {
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return result;
}

}  // namespace game
