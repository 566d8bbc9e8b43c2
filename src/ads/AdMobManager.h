#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "ads/GenericAdManager.h"
#include "engine/Task.h"

namespace game {

class RewardedAdWrapper;

// The "admob" mobile ad network as the mediator's adapter: it initialises the SDK, keeps one preloaded
// rewarded ad ready in a queue, tells the mediator whether an ad is ready, hands the oldest ready ad
// to each request and reports the network's paid events to analytics.
class AdMobManager : public GenericAdManager {
public:
    static constexpr const char* APP_ID_SETTING = "ads.admob.appId";
    // The ad units are settings of the build (the test units are the network's published ones).
    static constexpr const char* ANDROID_ID = "ads.admob.android.rewardedUnitId";
    static constexpr const char* ANDROID_TEST_ID = "ads.admob.android.rewardedTestUnitId";
    static constexpr const char* IOS_ID = "ads.admob.ios.rewardedUnitId";
    static constexpr const char* IOS_TEST_ID = "ads.admob.ios.rewardedTestUnitId";

    static constexpr double CREATION_PAUSE_SECONDS = 0.1;
    static constexpr double REFILL_PERIOD_SECONDS = 10.0;
    static constexpr int32_t LOAD_TIMEOUT_SECONDS = 120;

    AdMobManager();
    ~AdMobManager() override;

    // Once, after consent: whether this network may load now, then the SDK's initialisation.
    void StartAfterPrivacyAccepted(bool loadAds);

    void UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext adContext) override;
    bool IsAdAvailable() const override { return !rewardedAds.empty(); }
    void SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                  bool triggerOnSubscribe) override;
    void UnsubscribeOnAdIsAvailable(const ListenerKey& key) override;
    void SetAdsCanLoad(bool value) override;
    using GenericAdManager::SubscribeOnAdIsAvailable;
    using GenericAdManager::UnsubscribeOnAdIsAvailable;

    bool GetAdsCanLoad() const { return adsCanLoad; }
    bool IsLoaded() const { return isLoaded; }
    const std::string& AdUnitId() const { return adUnitId; }
    size_t QueueCount() const { return rewardedAds.size(); }
    size_t LoadingCount() const { return loadingRewardedAds.size(); }
    bool IsCheckingAds() const;

    int32_t maxQueueSize = 2;
    // Handed to the fill by the refill loop; the fill reads the other two.
    int32_t minQueueSize = 1;
    int32_t numberOfInitialAds = 1;

protected:
    void OnDestroy() override;

private:
    void InitializeAdMob();
    void admobFullyInitialized();
    void afterAdmobIsLoaded();
    void CheckAndRefillQueue();
    engine::Task<void> RefillLoop();
    void FillAdQueue();
    engine::Task<void> FillRoutine();
    void CreateAndLoadRewardedAd(bool forceCreateAndLoad);
    engine::Task<void> WaitForAdIsLoaded(std::shared_ptr<RewardedAdWrapper> wrapper);
    void AddToQueue(std::shared_ptr<RewardedAdWrapper> wrapper);
    std::shared_ptr<RewardedAdWrapper> GetNextFromQueue();
    void OnQueueCountChange();
    void ReleaseAll();

    std::deque<std::shared_ptr<RewardedAdWrapper>> rewardedAds;
    std::set<std::shared_ptr<RewardedAdWrapper>> loadingRewardedAds;
    bool isLoaded = false;
    std::string adUnitId;
    int32_t workInProgress = 0;
    bool adsCanLoad = false;
    bool isCheckingAds = false;
    mutable std::mutex checkLock;
    AvailabilityListeners adAvailableListener;
};

}  // namespace game
