/*
 * Keeps raised messages with their end times in one static list; Show drops the expired ones and
 * appends, while Shown filters without removing.
 */
#include "ui/dialogs/InfoBanners.h"

#include <algorithm>

#include "engine/MainLoop.h"
#include "engine/StaticState.h"

namespace game {

namespace {

struct Banner {
    std::string message;
    double until = 0;
};

double Now() {
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    return loop ? loop->Time() : 0.0;
}

// Forgotten with the rest of the game's static state.
std::vector<Banner>& Banners() {
    static std::vector<Banner> banners;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        engine::StaticState::RegisterReset([] {
            // The flag is still true during this call, so clearing does not register a second
            // reset; lowering it afterwards lets the next use register again.
            Banners().clear();
            resetRegistered = false;
        });
    }
    return banners;
}

}  // namespace

void InfoBanners::Show(const std::string& message, double durationSeconds) {
    const double now = Now();
    auto& banners = Banners();
    // A banner shown at 10 for 3 seconds ends at 13 and already counts as expired at exactly 13.
    std::erase_if(banners, [now](const Banner& b) { return b.until <= now; });
    banners.push_back({message, now + durationSeconds});
}

std::vector<std::string> InfoBanners::Shown() {
    std::vector<std::string> shown;
    const double now = Now();
    for (const Banner& banner : Banners()) {
        if (banner.until > now) shown.push_back(banner.message);
    }
    return shown;
}

}  // namespace game
