#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ads/EngineAdService.h"
#include "ads/MediationAdSdk.h"
#include "ads/SocialAdSdk.h"
#include "services/ServiceSlot.h"

namespace game {

// One rewarded ad of the mobile ad network, as its SDK hands it out: hooked, loaded once, shown once.
// The SDK may call the hooks on any thread of its own; it keeps the object (and so the hooks) alive
// for as long as it still means to call them.
class MobileRewardedAd {
public:
    enum class PrecisionType : int32_t { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    // What one impression earned, in micros of the currency.
    struct AdValue {
        std::string currencyCode;
        PrecisionType precision = PrecisionType::Unknown;
        int64_t value = 0;
    };
    struct Reward {
        std::string type;
        double amount = 0;
    };
    struct Hooks {
        std::function<void()> loaded;
        std::function<void()> failedToLoad;
        std::function<void()> opening;
        std::function<void()> failedToShow;
        std::function<void(const Reward&)> earnedReward;
        std::function<void()> closed;
        std::function<void(const AdValue&)> paid;
    };

    virtual ~MobileRewardedAd() = default;

    virtual void SetHooks(Hooks hooks) = 0;
    // With a request that carries no options.
    virtual void Load() = 0;
    // Read on the main thread while the SDK's threads may set it: an atomic in every implementation.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    // The class name of the mediation adapter that served the shown ad; empty when the SDK gives no
    // response information or names no adapter.
    virtual std::optional<std::string> MediationAdapterClassName() const = 0;
};

const char* PrecisionTypeName(MobileRewardedAd::PrecisionType precision);

// The ad networks' SDKs as the game uses them: every network is started with its identifier; the
// mobile and the social network hand out rewarded ads, the engine maker's service and the
// mediation SDK serve their own.
class AdNetworkSdk {
public:
    struct InitRequest {
        std::string network;  // "admob", "engine", "facebook", "ironsource"
        std::string appId;    // the network's app id, game id or app key (a setting)
        bool testMode = false;
        bool loadAds = false;  // whether the network may load ads right away
        bool operator==(const InitRequest&) const = default;
    };

    virtual ~AdNetworkSdk() = default;
    // onInitialized (may be empty) is called once the network is ready, on any thread.
    virtual void Initialize(const InitRequest& request, std::function<void()> onInitialized) = 0;
    // The mobile network's global request configuration, built with no options.
    virtual void SetRequestConfiguration() {}
    // A rewarded-ad object of the mobile network for one ad unit, not yet loaded.
    virtual std::shared_ptr<MobileRewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
    // A rewarded video of the social network for one placement, not yet loaded.
    virtual std::shared_ptr<SocialRewardedVideo> CreateRewardedVideo(const std::string& placementId) = 0;
    virtual EngineAdService& EngineAds() = 0;
    virtual MediationAdSdk& Mediation() = 0;
};

// Offline, as the networks behave without a connection: they start at once and no ad ever loads.
// With the setting "ads.simulate" = "true" every network serves stand-in ads instead: loaded at
// once, and once shown they pay their reward and close after SIMULATED_AD_SECONDS of game time.
class LocalAdNetworkSdk : public AdNetworkSdk {
public:
    static constexpr const char* SIMULATE_SETTING = "ads.simulate";
    static constexpr double SIMULATED_AD_SECONDS = 5.0;
    static constexpr const char* SIMULATED_ADAPTER = "LocalSimulatedRewardedAdapter";

    LocalAdNetworkSdk();
    ~LocalAdNetworkSdk() override;

    void Initialize(const InitRequest& request, std::function<void()> onInitialized) override;
    std::shared_ptr<MobileRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    std::shared_ptr<SocialRewardedVideo> CreateRewardedVideo(const std::string& placementId) override;
    EngineAdService& EngineAds() override;
    MediationAdSdk& Mediation() override;

private:
    static bool Simulate();

    bool simulate = false;
    LocalEngineAdService engineAds;
    LocalMediationAdSdk mediation;
    // The ads handed out, so that their hooks can be let go when the SDK goes.
    std::vector<std::weak_ptr<MobileRewardedAd>> created;
};

// For tests: remembers every start and every ad, and reports to the game only when told, each report
// from a thread of its own as a real SDK would (the call returns once that thread is done).
class FakeAdNetworkSdk : public AdNetworkSdk {
public:
    class Ad : public MobileRewardedAd {
    public:
        explicit Ad(std::string adUnitId) : adUnitId(std::move(adUnitId)) {}

        void SetHooks(Hooks h) override;
        void Load() override { ++loads; }
        bool IsLoaded() const override { return loaded.load(); }
        void Show() override { ++shows; }
        std::optional<std::string> MediationAdapterClassName() const override { return adapterClassName; }

        // Reports, each from another thread. Loaded sets the loaded flag first; closing clears it.
        void ReportLoaded();
        void ReportFailedToLoad();
        void ReportOpening();
        void ReportFailedToShow();
        void ReportEarnedReward();
        void ReportClosed();
        void ReportPaid(const AdValue& value);
        // Lets go of the hooks (and what they hold).
        void DropHooks();

        const std::string adUnitId;
        int loads = 0;
        int shows = 0;
        std::optional<std::string> adapterClassName = std::string("FakeMediationAdapter");

    private:
        void OnSdkThread(const std::function<void(const Hooks&)>& report);

        std::mutex hooksLock;
        Hooks hooks;
        // Written on the SDK's threads, read on the main thread.
        std::atomic<bool> loaded{false};
    };

    ~FakeAdNetworkSdk() override;

    void Initialize(const InitRequest& request, std::function<void()> onInitialized) override;
    void SetRequestConfiguration() override { ++requestConfigurations; }
    std::shared_ptr<MobileRewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
    std::shared_ptr<SocialRewardedVideo> CreateRewardedVideo(const std::string& placementId) override;
    EngineAdService& EngineAds() override { return engineAds; }
    MediationAdSdk& Mediation() override { return mediation; }

    // Calls every waiting completion, from another thread.
    void CompleteInitialization();
    // The last ad handed out (null before the first).
    std::shared_ptr<Ad> LastAd() const { return ads.empty() ? nullptr : ads.back(); }

    std::vector<InitRequest> requests;
    std::vector<std::function<void()>> pendingCompletions;
    std::vector<std::shared_ptr<Ad>> ads;
    int requestConfigurations = 0;
    std::vector<std::shared_ptr<FakeSocialRewardedVideo>> videos;
    FakeEngineAdService engineAds;
    FakeMediationAdSdk mediation;
};

using AdNetworks = ServiceSlot<AdNetworkSdk, LocalAdNetworkSdk>;

}  // namespace game
