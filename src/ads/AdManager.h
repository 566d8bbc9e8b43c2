#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace engine {
class MainLoop;
}

namespace game {

class AdLimitHandler;
class AdMobManager;
class EngineAdsManager;
class FacebookAdManager;
class GenericAdManager;
class IronSourceAdManager;

// The rewarded-ad mediator (platform "android"), the one entry point for rewarded ads: it chooses the
// network for each request within the sequence limits of "AD_SUPPLIERS", counts every ad that ends,
// feeds the per-context limits and publishes whether any network has an ad ready.
class AdManager {
public:
    // Why an ad is watched; each has its own remote key, cooldown and sequence limit. The names reach
    // analytics as "ad_context" and in the per-context ad event.
    enum class AdContext : int32_t {
        AdBoostIncome = 0,
        AdBoostCollectIdleCash = 1,
        AdBoostBarrierRemovementFarm = 2,
        AdBoostBarrierRemovementPump = 3,
        AdBoostManagerSalesPrice = 4,
        AdRewardMessaging = 5,
        AdBoostPriceFactorQuencholaSeller = 6,
        AdBoostAdFactorQuencholaSeller = 7,
        AdBoostAutoCollectQuencholaSeller = 8,
        AdBoostTreeGrow = 9,
        AdBoostTreeGrow_1 = 10,
        AdBoostTreeGrow_2 = 11,
        AdBoostTreeGrow_3 = 12,
        AdBoostAllManagers = 13,
        AdFreeChips = 14,
        AdDailyReward = 15,
        AdForcedVipSpinner = 16,
    };
    static constexpr int32_t AD_CONTEXT_COUNT = 17;

    // The networks; the value is the index in the decision table and the order of the walk.
    enum class AdProvider : int32_t { Facebook = 0, Admob = 1, IronSource = 2, Engine = 3 };
    static constexpr int32_t PROVIDER_COUNT = 4;

    // Called once per request, with true only when the reward was earned; callers grant it inside.
    using AdIsFinishedEvent = std::function<void(bool wasSuccessful)>;
    using AdIsAvailableChangeEvent = std::function<void(bool isAvailable)>;

    struct AdProviderDecision {
        // Ads this network has served in a row.
        int32_t adCount = 0;
        int32_t maxSequentialAds = DEFAULT_MAX_SEQUENTIAL_ADS;
        // The availability it last reported.
        bool isAvailable = false;
        engine::WeakRef<GenericAdManager> adManager;

        bool isNearLimit() const { return adCount >= maxSequentialAds - 1; }
    };

    // The adapters by provider (null where a network is missing).
    using Adapters = std::array<GenericAdManager*, PROVIDER_COUNT>;

    static constexpr const char* AD_SUPPLIERS_KEY = "AD_SUPPLIERS";
    static constexpr int32_t DEFAULT_MAX_SEQUENTIAL_ADS = 2;
    static constexpr double DELAYED_LOADING_SECONDS = 30;

    AdManager();
    ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Takes the four adapters from InitialLoadedGameObjects and loads.
    void OnLoaded();
    // The same with the adapters given.
    void OnLoaded(const Adapters& adapters);

    // Asks for one rewarded ad; returns at once. When no network has an ad the request is dropped and
    // the callback never called: callers offer ads only while the availability stream says true.
    void UserChoseToWatchAd(AdIsFinishedEvent callback, AdContext context);

    // With true the current availability first; with false only later reports.
    engine::rx::Observable<bool> AdAvailableChangeAsObservable(bool withLatestValue) const;
    const Bool& GetIsAdAvailable() const { return isAdAvailable; }
    AdLimitHandler* GetAdLimitHandler() const { return adLimitHandler.get(); }

    // Called by the adapters for every end they report.
    void OnAdIsFinished(bool wasSuccessful, AdContext context);

    // Availability listeners, one per network.
    void SetIsAdMobAdAvailable(bool isAvailable) { SetIsAvailable(AdProvider::Admob, isAvailable); }
    void SetIsEngineAdAvailable(bool isAvailable) { SetIsAvailable(AdProvider::Engine, isAvailable); }
    void SetIsFacebookAdAvailable(bool isAvailable) { SetIsAvailable(AdProvider::Facebook, isAvailable); }
    void SetIsIronsourceAdAvailable(bool isAvailable) { SetIsAvailable(AdProvider::IronSource, isAvailable); }

    // Lets the mobile, social and mediation networks load after the given seconds (main-thread timer).
    void EnableAdProvidersAfterTime(int32_t seconds);
    void resetAdDecisions();

    const AdProviderDecision& Decision(AdProvider provider) const { return decisions[Index(provider)]; }
    AdProvider CurrentAdProvider() const { return currentAdProvider; }

    engine::WeakRef<AdMobManager> adMobManager;
    engine::WeakRef<EngineAdsManager> engineAdsManager;
    engine::WeakRef<FacebookAdManager> facebookAdManager;
    engine::WeakRef<IronSourceAdManager> ironsourceAdManager;
    std::string platform = "android";

private:
    static size_t Index(AdProvider p) { return static_cast<size_t>(p); }
    void SetIsAvailable(AdProvider provider, bool isAvailable);
    void SetIsAdAvailable();
    void ReadAdSuppliers();
    void showAd(GenericAdManager& adapter, AdIsFinishedEvent callback, AdContext context);
    void SetAdsCanLoad(AdProvider provider);

    Bool isAdAvailable{false};
    engine::rx::BehaviorSubject<bool> onAdAvailableChange{false};
    std::unique_ptr<AdLimitHandler> adLimitHandler;
    std::array<AdProviderDecision, PROVIDER_COUNT> decisions{};
    AdProvider currentAdProvider = AdProvider::Facebook;
    engine::MainLoop* timerLoop = nullptr;
    uint64_t delayedLoading = 0;  // the loop's timer id
    bool subscribed = false;
};

template <>
struct EnumNames<AdManager::AdContext> {
    using E = AdManager::AdContext;
    static constexpr EnumEntry<E> entries[] = {
        {E::AdBoostIncome, "AdBoostIncome"},
        {E::AdBoostCollectIdleCash, "AdBoostCollectIdleCash"},
        {E::AdBoostBarrierRemovementFarm, "AdBoostBarrierRemovementFarm"},
        {E::AdBoostBarrierRemovementPump, "AdBoostBarrierRemovementPump"},
        {E::AdBoostManagerSalesPrice, "AdBoostManagerSalesPrice"},
        {E::AdRewardMessaging, "AdRewardMessaging"},
        {E::AdBoostPriceFactorQuencholaSeller, "AdBoostPriceFactorQuencholaSeller"},
        {E::AdBoostAdFactorQuencholaSeller, "AdBoostAdFactorQuencholaSeller"},
        {E::AdBoostAutoCollectQuencholaSeller, "AdBoostAutoCollectQuencholaSeller"},
        {E::AdBoostTreeGrow, "AdBoostTreeGrow"},
        {E::AdBoostTreeGrow_1, "AdBoostTreeGrow_1"},
        {E::AdBoostTreeGrow_2, "AdBoostTreeGrow_2"},
        {E::AdBoostTreeGrow_3, "AdBoostTreeGrow_3"},
        {E::AdBoostAllManagers, "AdBoostAllManagers"},
        {E::AdFreeChips, "AdFreeChips"},
        {E::AdDailyReward, "AdDailyReward"},
        {E::AdForcedVipSpinner, "AdForcedVipSpinner"},
    };
};

}  // namespace game
