#include "ads/MediationAdSdk.h"

#include <memory>
#include <thread>

#include "ads/AdNetworkSdk.h"
#include "engine/MainLoop.h"

namespace game {

void LocalMediationAdSdk::Init(const std::string&) { available = simulate; }

void LocalMediationAdSdk::ShowRewardedVideo() {
    if (!available) {
        if (listeners.showFailed) listeners.showFailed("no video available");
        return;
    }
    // Cleared before the reports, so a second show during the ad goes to showFailed.
    available = false;
    if (listeners.opened) listeners.opened();
    if (listeners.started) listeners.started();
    // The timer may outlive this object; the expired token tells it so before any member is
    // touched.
    std::weak_ptr<bool> weak = alive;
    engine::MainLoop::Current().After(LocalAdNetworkSdk::SIMULATED_AD_SECONDS, [this, weak] {
        if (weak.expired()) return;
        // A copy, so a listener that replaces the listeners does not destroy the one being called.
        Listeners l = listeners;
        if (l.ended) l.ended();
        if (l.rewarded) l.rewarded(Placement{"DefaultRewardedVideo", "reward", 1});
        if (l.closed) l.closed();
        // Set before the report, so a listener that asks back sees the video available.
        available = true;
        if (l.availabilityChanged) l.availabilityChanged(true);
    });
}

// --- the fake ---

void FakeMediationAdSdk::SetListeners(Listeners l) {
    std::lock_guard<std::mutex> lock(listenersLock);
    listeners = std::move(l);
}

// The listeners are copied under the lock and called outside it, so one may call SetListeners
// without deadlock. The join keeps the captured references valid and means the listeners have
// returned when this does; work they posted to a loop still waits for that loop.
void FakeMediationAdSdk::OnSdkThread(const std::function<void(const Listeners&)>& report) {
    Listeners copy;
    {
        std::lock_guard<std::mutex> lock(listenersLock);
        copy = listeners;
    }
    std::thread sdkThread([&] { report(copy); });
    sdkThread.join();
}

void FakeMediationAdSdk::ReportAvailabilityChanged(bool value) {
    OnSdkThread([this, value](const Listeners& l) {
        available = value;
        if (l.availabilityChanged) l.availabilityChanged(value);
    });
}

void FakeMediationAdSdk::ReportOpened() {
    OnSdkThread([](const Listeners& l) { if (l.opened) l.opened(); });
}

void FakeMediationAdSdk::ReportClicked() {
    OnSdkThread([](const Listeners& l) { if (l.clicked) l.clicked(Placement{"DefaultRewardedVideo", "coins", 10}); });
}

void FakeMediationAdSdk::ReportClosed() {
    OnSdkThread([](const Listeners& l) { if (l.closed) l.closed(); });
}

void FakeMediationAdSdk::ReportStarted() {
    OnSdkThread([](const Listeners& l) { if (l.started) l.started(); });
}

void FakeMediationAdSdk::ReportEnded() {
    OnSdkThread([](const Listeners& l) { if (l.ended) l.ended(); });
}

void FakeMediationAdSdk::ReportRewarded() {
    OnSdkThread([](const Listeners& l) { if (l.rewarded) l.rewarded(Placement{"DefaultRewardedVideo", "coins", 10}); });
}

void FakeMediationAdSdk::ReportShowFailed() {
    OnSdkThread([](const Listeners& l) { if (l.showFailed) l.showFailed("fake show failure"); });
}

}  // namespace game
