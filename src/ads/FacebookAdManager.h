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

class FBRewardedAdWrapper;

// The "facebook" ad network in the loading scene, as the mediator's adapter. It works as the mobile
// network's adapter does, with a queue of one: one video queued or loading, a failed load holding the
// only slot for a further 60 s, and no SDK initialisation to wait for.
class FacebookAdManager : public GenericAdManager {
public:
    static constexpr const char* APP_ID_SETTING = "ads.facebook.appId";
    static constexpr const char* PLACEMENT_SETTING = "ads.facebook.rewardedPlacementId";

    static constexpr double CREATION_PAUSE_SECONDS = 1.0;
    static constexpr double REFILL_PERIOD_SECONDS = 10.0;
    static constexpr int32_t LOAD_TIMEOUT_SECONDS = 120;
    static constexpr double FAILED_LOAD_HOLD_SECONDS = 60.0;

    FacebookAdManager();
    ~FacebookAdManager() override;

    // Records whether the network may load ads now and starts loading when it may.
    void StartAfterPrivacyAccepted(bool loadAds);

    void UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext adContext) override;
    bool IsAdAvailable() const override { return !rewardedAds.empty(); }
    void SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                  bool triggerOnSubscribe) override;
    void UnsubscribeOnAdIsAvailable(const ListenerKey& key) override;
    void SetAdsCanLoad(bool value) override;
    using GenericAdManager::SubscribeOnAdIsAvailable;
    using GenericAdManager::UnsubscribeOnAdIsAvailable;

    bool GetAdsCanLoad() const { return loadAdsAllowed; }
    bool IsLoaded() const { return isLoaded; }
    const std::string& PlacementId() const { return placementId; }
    size_t QueueCount() const { return rewardedAds.size(); }
    size_t LoadingCount() const { return loadingRewardedAds.size(); }
    bool IsCheckingAds() const;

    int32_t maxQueueSize = 1;
    int32_t minQueueSize = 1;
    int32_t numberOfInitialAds = 1;
    // Wrappers are made without a load (a scene setting).
    bool isEditor = false;

protected:
    void OnDestroy() override;

private:
    void InitializeFacebookAds();
    void CheckAndRefillQueue();
    engine::Task<void> RefillLoop();
    void FillAdQueue();
    engine::Task<void> FillRoutine();
    void CreateAndLoadRewardedAd(bool forceCreateAndLoad);
    engine::Task<void> WaitForAdIsLoaded(std::shared_ptr<FBRewardedAdWrapper> wrapper);
    void AddToQueue(std::shared_ptr<FBRewardedAdWrapper> wrapper);
    std::shared_ptr<FBRewardedAdWrapper> GetNextFromQueue();
    void OnQueueCountChange();
    void ReleaseAll();

    std::deque<std::shared_ptr<FBRewardedAdWrapper>> rewardedAds;
    std::set<std::shared_ptr<FBRewardedAdWrapper>> loadingRewardedAds;
    bool isLoaded = false;
    std::string placementId;
    int32_t workInProgress = 0;
    bool isCheckingAds = false;
    mutable std::mutex checkLock;
    AvailabilityListeners adAvailableListener;
};

}  // namespace game
