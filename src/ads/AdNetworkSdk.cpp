#include "ads/AdNetworkSdk.h"

#include <thread>

#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"

namespace game {

const char* PrecisionTypeName(MobileRewardedAd::PrecisionType precision) {
    using P = MobileRewardedAd::PrecisionType;
    // There is no default case, so a compiler can warn when an enumerator is added without a name.
    // A value outside the enum, such as 7 cast to it, also ends at "Unknown".
    switch (precision) {
        case P::Estimated: return "Estimated";
        case P::PublisherProvided: return "PublisherProvided";
        case P::Precise: return "Precise";
        case P::Unknown: break;
    }
    return "Unknown";
}

namespace {

// The offline ad: without simulation it fails to load, as it would with no connection.
class LocalRewardedAd : public MobileRewardedAd, public std::enable_shared_from_this<LocalRewardedAd> {
public:
    explicit LocalRewardedAd(bool simulate) : simulate(simulate) {}

    void SetHooks(Hooks h) override { hooks = std::move(h); }

    void Load() override {
        // The failure is reported from inside Load, so the caller's hook runs before Load returns.
        // Hooks therefore have to be set beforehand.
        if (!simulate) {
            if (hooks.failedToLoad) hooks.failedToLoad();
            return;
        }
        loaded = true;
        if (hooks.loaded) hooks.loaded();
    }

    bool IsLoaded() const override { return loaded; }

    void Show() override {
        if (!loaded) {
            if (hooks.failedToShow) hooks.failedToShow();
            return;
        }
        // Cleared before the opening hook: a second Show during the five simulated seconds reports
        // failedToShow unless Load has been called again.
        loaded = false;
        shown = true;
        if (hooks.opening) hooks.opening();
        // The stand-in keeps itself alive until it has played.
        engine::MainLoop::Current().After(LocalAdNetworkSdk::SIMULATED_AD_SECONDS, [self = shared_from_this()] {
            if (self->hooks.earnedReward) self->hooks.earnedReward(Reward{"reward", 1});
            if (self->hooks.closed) self->hooks.closed();
        });
    }

    std::optional<std::string> MediationAdapterClassName() const override {
        // Before the first successful Show there is no adapter to name; afterwards shown stays
        // true for the life of the ad.
        if (!shown) return std::nullopt;
        return std::string(LocalAdNetworkSdk::SIMULATED_ADAPTER);
    }

private:
    bool simulate;
    std::atomic<bool> loaded{false};
    bool shown = false;
    Hooks hooks;
};

}  // namespace

LocalAdNetworkSdk::LocalAdNetworkSdk() = default;

bool LocalAdNetworkSdk::Simulate() { return engine::Settings::Current().Get(SIMULATE_SETTING) == "true"; }

std::shared_ptr<SocialRewardedVideo> LocalAdNetworkSdk::CreateRewardedVideo(const std::string& /*placementId*/) {
    return std::make_shared<LocalSocialRewardedVideo>(Simulate());
}

// The setting is read again on each access, so a change reaches the service the next time it is
// asked for.
EngineAdService& LocalAdNetworkSdk::EngineAds() {
    engineAds.SetSimulate(Simulate());
    return engineAds;
}

MediationAdSdk& LocalAdNetworkSdk::Mediation() {
    mediation.SetSimulate(Simulate());
    return mediation;
}

// The list holds weak pointers, so ads that are already gone are skipped, while those still owned
// elsewhere lose their hooks and whatever the hooks captured.
LocalAdNetworkSdk::~LocalAdNetworkSdk() {
    for (auto& weak : created) {
        if (auto ad = weak.lock()) ad->SetHooks({});
    }
}

void LocalAdNetworkSdk::Initialize(const InitRequest& request, std::function<void()> onInitialized) {
    simulate = engine::Settings::Current().Get(SIMULATE_SETTING) == "true";
    engine::Log::Info("[Ads] " + request.network + " started offline (load ads: " +
                      (request.loadAds ? "true" : "false") + (request.testMode ? ", test mode" : "") +
                      (simulate ? ", simulated ads" : "") + ")");
    if (onInitialized) onInitialized();
}

std::shared_ptr<MobileRewardedAd> LocalAdNetworkSdk::CreateRewardedAd(const std::string& /*adUnitId*/) {
    simulate = engine::Settings::Current().Get(SIMULATE_SETTING) == "true";
    // Drops entries for ads that no longer exist, so the list does not grow with every ad ever
    // created.
    std::erase_if(created, [](const std::weak_ptr<MobileRewardedAd>& w) { return w.expired(); });
    // The ad keeps the simulate value it is built with; a later change of the setting affects new
    // ads only.
    auto ad = std::make_shared<LocalRewardedAd>(simulate);
    created.push_back(ad);
    return ad;
}

// --- the fake ---

void FakeAdNetworkSdk::Ad::SetHooks(Hooks h) {
    std::lock_guard<std::mutex> lock(hooksLock);
    hooks = std::move(h);
}

void FakeAdNetworkSdk::Ad::DropHooks() { SetHooks({}); }

// The hooks are copied under the lock and called without it, so a hook may call SetHooks on the
// same ad without deadlocking on the non-recursive mutex. Joining before returning keeps the copy
// and the reference captures valid for the whole report, and lets a test check the results
// straight after the call.
void FakeAdNetworkSdk::Ad::OnSdkThread(const std::function<void(const Hooks&)>& report) {
    Hooks copy;
    {
        std::lock_guard<std::mutex> lock(hooksLock);
        copy = hooks;
    }
    std::thread sdkThread([&] { report(copy); });
    sdkThread.join();
}

void FakeAdNetworkSdk::Ad::ReportLoaded() {
    OnSdkThread([this](const Hooks& h) {
        // Set before the hook so that code reacting to it already finds IsLoaded true; it is set
        // even when no hook is present.
        loaded = true;
        if (h.loaded) h.loaded();
    });
}

void FakeAdNetworkSdk::Ad::ReportFailedToLoad() {
    OnSdkThread([](const Hooks& h) {
        if (h.failedToLoad) h.failedToLoad();
    });
}

void FakeAdNetworkSdk::Ad::ReportOpening() {
    OnSdkThread([](const Hooks& h) {
        if (h.opening) h.opening();
    });
}

void FakeAdNetworkSdk::Ad::ReportFailedToShow() {
    OnSdkThread([](const Hooks& h) {
        if (h.failedToShow) h.failedToShow();
    });
}

void FakeAdNetworkSdk::Ad::ReportEarnedReward() {
    OnSdkThread([](const Hooks& h) {
        if (h.earnedReward) h.earnedReward(Reward{"coins", 10});
    });
}

void FakeAdNetworkSdk::Ad::ReportClosed() {
    OnSdkThread([this](const Hooks& h) {
        loaded = false;
        if (h.closed) h.closed();
    });
}

void FakeAdNetworkSdk::Ad::ReportPaid(const AdValue& value) {
    OnSdkThread([&value](const Hooks& h) {
        if (h.paid) h.paid(value);
    });
}

// Tests may still hold the ads and videos through their shared pointers, so the hooks are cleared
// explicitly instead of waiting for the objects to die.
FakeAdNetworkSdk::~FakeAdNetworkSdk() {
    for (auto& ad : ads) ad->DropHooks();
    for (auto& video : videos) video->SetHooks({});
    mediation.ClearListeners();
}

std::shared_ptr<SocialRewardedVideo> FakeAdNetworkSdk::CreateRewardedVideo(const std::string& placementId) {
    videos.push_back(std::make_shared<FakeSocialRewardedVideo>(placementId));
    return videos.back();
}

void FakeAdNetworkSdk::Initialize(const InitRequest& request, std::function<void()> onInitialized) {
    requests.push_back(request);
    // Only requests with a completion are left waiting; the request itself is recorded either way.
    if (onInitialized) pendingCompletions.push_back(std::move(onInitialized));
}

std::shared_ptr<MobileRewardedAd> FakeAdNetworkSdk::CreateRewardedAd(const std::string& adUnitId) {
    ads.push_back(std::make_shared<Ad>(adUnitId));
    return ads.back();
}

void FakeAdNetworkSdk::CompleteInitialization() {
    // The waiting list is taken out first, so each completion runs once and an Initialize call
    // made by one of them lands in the fresh list for the next round. With two waiting, both run
    // in order on the same thread.
    auto waiting = std::move(pendingCompletions);
    pendingCompletions.clear();
    std::thread sdkThread([&] {
        for (auto& done : waiting) done();
    });
    sdkThread.join();
}

}  // namespace game
