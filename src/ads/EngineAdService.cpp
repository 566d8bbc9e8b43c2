/*
 * Implements the offline and the test version of the engine maker's ad service. The offline one
 * answers Initialize and Load within the call, and Show passes from started to completed by way of
 * a main loop timer. The fake one stores the latest listener of each kind, and a later Report call
 * runs it on a separate thread that is joined before returning. Every listener function is
 * optional and is tested before it is called.
 */
#include "ads/EngineAdService.h"

#include <thread>

#include "ads/AdNetworkSdk.h"
#include "engine/MainLoop.h"

namespace game {

void LocalEngineAdService::Initialize(const std::string&, bool, InitializationListener listener) {
    if (listener.completed) listener.completed();
}

void LocalEngineAdService::Load(const std::string& placementId, LoadListener listener) {
    // Without simulation the failure arrives before Load returns, and loaded is left as it was.
    if (!simulate) {
        if (listener.failed) listener.failed(placementId, 1, "no connection");
        return;
    }
    loaded = true;
    if (listener.completed) listener.completed(placementId);
}

void LocalEngineAdService::Show(const std::string& placementId, ShowListener listener) {
    if (!loaded) {
        if (listener.failed) listener.failed(placementId, 2, "nothing loaded");
        return;
    }
    // One load pays for one show: the flag falls before started is called, so a further Show needs
    // another Load, which may already be made while this ad plays.
    loaded = false;
    if (listener.started) listener.started(placementId);
    // The listener and the id are captured by value, because the caller's arguments are gone when
    // the timer fires. The service itself is not captured.
    engine::MainLoop::Current().After(LocalAdNetworkSdk::SIMULATED_AD_SECONDS, [listener, placementId] {
        if (listener.completed) listener.completed(placementId, CompletionState::Completed);
    });
}

// --- the fake ---

void FakeEngineAdService::OnServiceThread(const std::function<void()>& report) {
    std::thread serviceThread(report);
    serviceThread.join();
}

void FakeEngineAdService::Initialize(const std::string& gameId, bool testMode, InitializationListener listener) {
    initializations.push_back(gameId + (testMode ? "/test" : "/live"));
    initListener = std::move(listener);
}

void FakeEngineAdService::Load(const std::string& placementId, LoadListener listener) {
    loads.push_back(placementId);
    // Replaces the previous listener, so after two loads both placements are in the list but
    // reports reach only the second listener.
    loadListener = std::move(listener);
}

void FakeEngineAdService::Show(const std::string& placementId, ShowListener listener) {
    shows.push_back(placementId);
    // Kept because the show reports take no placement: each of them passes on the id of the latest
    // Show.
    shownPlacement = placementId;
    showListener = std::move(listener);
}

void FakeEngineAdService::ReportInitialized() {
    OnServiceThread([this] { if (initListener.completed) initListener.completed(); });
}

void FakeEngineAdService::ReportInitializationFailed() {
    OnServiceThread([this] { if (initListener.failed) initListener.failed(3, "fake failure"); });
}

// The id comes from the test, not from the recorded load, so a report for a different placement
// than the requested one can be played through.
void FakeEngineAdService::ReportLoaded(const std::string& placementId) {
    OnServiceThread([this, &placementId] { if (loadListener.completed) loadListener.completed(placementId); });
}

void FakeEngineAdService::ReportLoadFailed(const std::string& placementId) {
    OnServiceThread([this, &placementId] { if (loadListener.failed) loadListener.failed(placementId, 4, "no fill"); });
}

void FakeEngineAdService::ReportShowStarted() {
    OnServiceThread([this] { if (showListener.started) showListener.started(shownPlacement); });
}

void FakeEngineAdService::ReportShowClicked() {
    OnServiceThread([this] { if (showListener.clicked) showListener.clicked(shownPlacement); });
}

void FakeEngineAdService::ReportShowFailed() {
    OnServiceThread([this] { if (showListener.failed) showListener.failed(shownPlacement, 5, "fake show failure"); });
}

void FakeEngineAdService::ReportShowCompleted(CompletionState state) {
    OnServiceThread([this, state] { if (showListener.completed) showListener.completed(shownPlacement, state); });
}

}  // namespace game
