/*
 * Plays the part of the social network's video SDK without a network. The local video answers a
 * load at once and, when simulating, ends a show through a timer on the main loop; the fake calls
 * its hooks only when a test tells it to. Both call copies of the hooks, because a hook may
 * release the video while it is running.
 */
#include "ads/SocialAdSdk.h"

#include <thread>

#include "ads/AdNetworkSdk.h"
#include "engine/MainLoop.h"

namespace game {

void LocalSocialRewardedVideo::Load() {
    // A copy: a hook may release the video, and with it the hooks.
    Hooks h = hooks;
    if (!simulate) {
        if (h.failedToLoad) h.failedToLoad("no connection");
        return;
    }
    // Set before the hook runs, so the hook may already show the video.
    loaded = true;
    if (h.loaded) h.loaded();
}

void LocalSocialRewardedVideo::Show() {
    if (!loaded) return;
    // One load pays for one show; a second Show without a new Load returns above.
    loaded = false;
    Hooks h = hooks;
    if (h.impression) h.impression();
    // The stand-in keeps itself alive until it has played.
    engine::MainLoop::Current().After(LocalAdNetworkSdk::SIMULATED_AD_SECONDS, [self = shared_from_this()] {
        // Read again when the time is up: if the video was released meanwhile, the hooks are empty
        // and nothing is reported.
        Hooks h = self->hooks;
        if (h.videoCompleted) h.videoCompleted();
        if (h.closed) h.closed();
    });
}

// --- the fake ---

void FakeSocialRewardedVideo::SetHooks(Hooks h) {
    std::lock_guard<std::mutex> lock(hooksLock);
    hooks = std::move(h);
}

void FakeSocialRewardedVideo::Release() {
    ++releases;
    SetHooks({});
}

void FakeSocialRewardedVideo::OnSdkThread(const std::function<void(const Hooks&)>& report) {
    Hooks copy;
    {
        // Held only for the copy. A hook that calls Release takes this same lock in SetHooks and
        // would deadlock if it were still held.
        std::lock_guard<std::mutex> lock(hooksLock);
        copy = hooks;
    }
    std::thread sdkThread([&] { report(copy); });
    // Waiting here lets the lambda capture locals by reference, and the hook has returned by the
    // time the test goes on. Steps it posted to a main loop may still be pending.
    sdkThread.join();
}

// Defines one report method that calls the hook of the given name, or does nothing when that hook
// is not set.
#define QUENCHOLA_FAKE_REPORT(Name, hook)                        \
    void FakeSocialRewardedVideo::Name() {                      \
        OnSdkThread([](const Hooks& h) {                        \
            if (h.hook) h.hook();                               \
        });                                                     \
    }
QUENCHOLA_FAKE_REPORT(ReportLoaded, loaded)
QUENCHOLA_FAKE_REPORT(ReportImpression, impression)
QUENCHOLA_FAKE_REPORT(ReportClicked, clicked)
QUENCHOLA_FAKE_REPORT(ReportClosed, closed)
QUENCHOLA_FAKE_REPORT(ReportRewardValidated, rewardValidated)
QUENCHOLA_FAKE_REPORT(ReportVideoCompleted, videoCompleted)
QUENCHOLA_FAKE_REPORT(ReportRewardNotValidated, rewardNotValidated)
QUENCHOLA_FAKE_REPORT(ReportActivityDestroyed, activityDestroyed)
#undef QUENCHOLA_FAKE_REPORT

void FakeSocialRewardedVideo::ReportFailedToLoad(const std::string& error) {
    OnSdkThread([&error](const Hooks& h) {
        if (h.failedToLoad) h.failedToLoad(error);
    });
}

}  // namespace game
