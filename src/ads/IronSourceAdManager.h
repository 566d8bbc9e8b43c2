#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/GenericAdManager.h"
#include "ads/MediationAdSdk.h"
#include "core/values/ObservableType.h"

namespace engine {
class MainLoop;
}

namespace game {

// The "ironsource" ad-mediation SDK in the loading scene, as the mediator's adapter. The SDK loads
// and caches videos itself: the adapter initialises it once loading is allowed, polls its
// availability, shows on request and merges the reward and close reports of one ad into one end.
//
// Every SDK event is posted to the main loop before it touches the game, whatever thread it came on.
// One ad ends when both its reward and its close arrived (with 100 ms of quiet after the last
// report), at a failed show, or CLOSE_REWARD_GRACE_SECONDS after a close that no reward followed:
// a network that reports the reward late still pays the player.
class IronSourceAdManager : public GenericAdManager {
public:
    static constexpr const char* APP_ID_SETTING = "ads.ironsource.appKey";
    static constexpr double AVAILABILITY_POLL_SECONDS = 0.5;
    static constexpr double BATCH_QUIET_SECONDS = 0.1;
    static constexpr double CLOSE_REWARD_GRACE_SECONDS = 2.0;

    IronSourceAdManager();
    ~IronSourceAdManager() override;

    // Records whether the network may load ads now and initialises the SDK when it may.
    void StartAfterPrivacyAccepted(bool loadAds);

    void UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext adContext) override;
    bool IsAdAvailable() const override { return isAdAvailable; }
    void SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                  bool triggerOnSubscribe) override;
    void UnsubscribeOnAdIsAvailable(const ListenerKey& key) override;
    void SetAdsCanLoad(bool value) override;
    using GenericAdManager::SubscribeOnAdIsAvailable;
    using GenericAdManager::UnsubscribeOnAdIsAvailable;

    bool GetAdsCanLoad() const { return loadAdsAllowed; }
    bool IsLoaded() const { return isLoaded; }

    // An end report of the current ad: true for its reward, false for its close.
    void OnAdIsFinished(bool adWasSuccessful);

    // The SDK's events, on the main thread.
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdRewardedEvent(const MediationAdSdk::Placement& placement);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdShowFailedEvent(const std::string& error);
    void RewardedVideoAdClickedEvent(const MediationAdSdk::Placement& placement);

    AdManager::AdContext adContext = AdManager::AdContext::AdBoostIncome;

protected:
    void OnDestroy() override;

private:
    enum class EndReport { Reward, Close, ShowFailed };
    // The end reports of one ad not yet turned into an end.
    struct Batch {
        bool any = false;
        bool reward = false;
        bool failed = false;
    };

    void InitializeIronsourceAds();
    void handleListeners();
    void CheckIfAdIsReady();
    void ShowRewardedVideo();
    void OnAdAvailableChange();
    void PushEndReport(EndReport report);
    void OnBatchQuiet();
    void handleAdIsFinished();
    void StopTimers();
    int64_t Now() const;
    double SecondsSinceOpening() const;

    bool isLoaded = false;
    AdManager::AdIsFinishedEvent adIsFinishedEvent;
    bool isAdAvailable = false;
    int64_t timeStampOnAdLoaded = 0;
    int64_t timeStampOnAdOpening = 0;
    int64_t timeStampOnUserEarnedReward = 0;
    int64_t timeStampOnAdClosed = 0;
    AvailabilityListeners adAvailableListener;

    Batch batch;
    // The close of the current ad was reported, at this game time.
    bool closeSeen = false;
    double closeTime = 0;
    engine::MainLoop* loop = nullptr;
    uint64_t pollTimer = 0;
    uint64_t batchTimer = 0;
};

}  // namespace game
