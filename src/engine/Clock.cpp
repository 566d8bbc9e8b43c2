/*
 * Converts between Unix seconds, held as a double, and 100-ns ticks, held as an integer, and reads
 * the device's clock for the real implementation.
 */
#include "engine/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

// Rounds down, also before 1970: -0.5 gives -1, where a bare cast would give 0.
int64_t Clock::UtcNowSeconds() const { return static_cast<int64_t>(std::floor(UtcNow())); }

int64_t Clock::UtcNowTicks() const { return UnixSecondsToTicks(UtcNow()); }

int64_t Clock::LocalNowTicks() const { return UnixSecondsToTicks(UtcNow()) + LocalOffsetSeconds() * TICKS_PER_SECOND; }

int64_t Clock::UnixSecondsToTicks(double unixSeconds) {
    // Saturates instead of overflowing: ticks cover years 1 to 9999, about +-2.5e11 s around 1970.
    constexpr double LIMIT = 2.5e11;
    // NaN must go first: it passes both limit comparisons, and casting it to an integer is
    // undefined.
    if (std::isnan(unixSeconds)) unixSeconds = 0;
    if (unixSeconds > LIMIT) unixSeconds = LIMIT;
    if (unixSeconds < -LIMIT) unixSeconds = -LIMIT;
    // Whole seconds are multiplied as integers, since present-day tick counts exceed what a double
    // holds exactly. For -0.25, whole is -1 and fraction 7500000, together -2500000 ticks.
    double whole = std::floor(unixSeconds);
    auto fraction = static_cast<int64_t>((unixSeconds - whole) * static_cast<double>(TICKS_PER_SECOND));
    return TICKS_AT_UNIX_EPOCH + static_cast<int64_t>(whole) * TICKS_PER_SECOND + fraction;
}

double Clock::TicksToUnixSeconds(int64_t ticks) {
    int64_t rel = ticks - TICKS_AT_UNIX_EPOCH;
    return static_cast<double>(rel / TICKS_PER_SECOND) +
           static_cast<double>(rel % TICKS_PER_SECOND) / static_cast<double>(TICKS_PER_SECOND);
}

double RealClock::UtcNow() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t RealClock::LocalOffsetSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(local.tm_gmtoff);
}

}  // namespace engine
