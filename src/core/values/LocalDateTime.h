#pragma once

#include <compare>
#include <cstdint>

namespace engine {
class Clock;
}

namespace game {

// The device clock of the running game: the main loop's (virtual in tests), or the real one when no
// loop runs.
const engine::Clock& DeviceClock();

// A local date-time as the savegame stores it: 100-ns ticks since 0001-01-01 00:00, local time.
struct LocalDateTime {
    static constexpr int64_t TICKS_PER_SECOND = 10000000LL;
    static constexpr int64_t TICKS_PER_DAY = 86400LL * TICKS_PER_SECOND;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr int64_t MAX_TICKS = 3155378975999999999LL;

    int64_t ticks = 0;

    static LocalDateTime Now();
    static constexpr bool IsValidTicks(int64_t ticks) { return ticks >= 0 && ticks <= MAX_TICKS; }

    // Days since 0001-01-01: the calendar date.
    constexpr int64_t DayNumber() const { return ticks / TICKS_PER_DAY; }
    constexpr LocalDateTime Date() const { return LocalDateTime{DayNumber() * TICKS_PER_DAY}; }
    // Whole seconds from `earlier` to this, truncated toward zero (negative when earlier is later).
    constexpr int64_t SecondsSince(LocalDateTime earlier) const { return (ticks - earlier.ticks) / TICKS_PER_SECOND; }

    auto operator<=>(const LocalDateTime&) const = default;
};

}  // namespace game
