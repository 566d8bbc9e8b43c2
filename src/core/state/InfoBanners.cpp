/*
 * Keeps the list of info banners, each with the time it ends, and announces new ones to
 * subscribers. Show stores and publishes a banner; the readers return copies of those still
 * running. The list and the subject live in one state object, made on first use.
 */
#include "core/state/InfoBanners.h"

#include <algorithm>
#include <memory>

#include "engine/MainLoop.h"
#include "engine/StaticState.h"

namespace game {

namespace {

double Now() {
    engine::MainLoop* loop = engine::MainLoop::CurrentOrNull();
    return loop ? loop->Time() : 0.0;
}

struct State {
    std::vector<InfoBanners::Banner> banners;
    engine::rx::Subject<InfoBanners::Banner> requests;
};

// Forgotten with the rest of the game's static state.
State& Banners() {
    static std::unique_ptr<State> state;
    if (!state) {
        state = std::make_unique<State>();
        engine::StaticState::RegisterReset([] { state.reset(); });
    }
    return *state;
}

}  // namespace

void InfoBanners::Show(const std::string& message, double durationSeconds) {
    const double now = Now();
    State& state = Banners();
    // Expired banners are dropped when a new one arrives, while ShownBanners merely filters. Both
    // treat a banner as over at exactly its end time.
    std::erase_if(state.banners, [now](const Banner& b) { return b.until <= now; });
    Banner banner{message, now + durationSeconds};
    state.banners.push_back(banner);
    // Published after storing, so a subscriber that reads the list in its handler already finds
    // this banner.
    state.requests.OnNext(banner);
}

std::vector<std::string> InfoBanners::Shown() {
    std::vector<std::string> shown;
    for (const Banner& banner : ShownBanners()) shown.push_back(banner.message);
    return shown;
}

std::vector<InfoBanners::Banner> InfoBanners::ShownBanners() {
    std::vector<Banner> shown;
    const double now = Now();
    for (const Banner& banner : Banners().banners) {
        if (banner.until > now) shown.push_back(banner);
    }
    return shown;
}

engine::rx::Observable<InfoBanners::Banner> InfoBanners::Requests() { return Banners().requests.AsObservable(); }

}  // namespace game
