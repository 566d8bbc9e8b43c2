/*
 * Chooses the clock the game reads, the running main loop's first, and turns its local time into a
 * LocalDateTime kept within 0 to MAX_TICKS.
 */
#include "core/values/LocalDateTime.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/MainLoop.h"

namespace game {

const engine::Clock& DeviceClock() {
    if (engine::MainLoop* loop = engine::MainLoop::CurrentOrNull()) return loop->GetClock();
    static const engine::RealClock real;
    return real;
}

LocalDateTime LocalDateTime::Now() {
    return LocalDateTime{std::clamp<int64_t>(DeviceClock().LocalNowTicks(), 0, MAX_TICKS)};
}

}  // namespace game
