#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "ads/GenericAdManager.h"
#include "ads/RewardedAdControl.h"
#include "core/values/ObservableType.h"

namespace engine {
class MainLoop;
}

namespace game {

// The engine maker's ad service in the loading scene, as the mediator's adapter: at most one
// rewarded video of one placement loaded, shown on request; the service's callbacks only post the
// ad's steps to the main loop. The mediator hears of an ad's end before the requester does.
class EngineAdsManager : public GenericAdManager, public RewardedAdStates {
public:
    static constexpr const char* GAME_ID_SETTING = "ads.engine.gameId";
    static constexpr const char* logtag = "engine ads: ";

    EngineAdsManager();
    ~EngineAdsManager() override;

    // Takes the game id and test mode from the settings and, when ENABLE_ENGINE_LOAD_AD is on,
    // initialises the service.
    void StartAfterPrivacyAccepted();

    void UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext context) override;
    bool IsAdAvailable() const override;
    void SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                  bool triggerOnSubscribe) override;
    void UnsubscribeOnAdIsAvailable(const ListenerKey& key) override;
    // This adapter loads whenever its service is started.
    void SetAdsCanLoad(bool) override {}
    using GenericAdManager::SubscribeOnAdIsAvailable;
    using GenericAdManager::UnsubscribeOnAdIsAvailable;

    void ShowRewardedVideo();
    void OnAdIsFinished();

    void OnRewardedAdLoaded() override;
    void OnRewardedAdFailedToLoad() override;
    void OnRewardedAdOpening() override;
    void OnRewardedAdFailedToShow() override;
    void OnRewardedAdClosed() override;
    void OnUserEarnedReward() override;
    void OnAdClick() override {}

    const Bool& RewardEarned() const { return rewardEarned; }

    AdManager::AdIsFinishedEvent adIsFinishedEvent;
    std::string myPlacementId = "rewardedVideo";
    bool testMode = false;
    std::string gameId;
    AdManager::AdContext adContext = AdManager::AdContext::AdBoostIncome;

private:
    // What the service's threads may touch: the availability flag and the way to the main loop.
    struct ServiceSide {
        std::atomic<bool> isAdAvailable{false};
        engine::MainLoop* loop = nullptr;
        std::weak_ptr<EngineAdsManager> adapter;
        std::string placementId;
        // Posts a step that runs only while the adapter lives.
        void Post(void (EngineAdsManager::*step)());
    };

    void MainThreadAdIsFinished();
    void OnAdAvailableChange();
    void Load();
    int64_t Now() const;
    double SecondsSinceOpening() const;
    void Raise(GameEvent::EventType type) const;
    void Raise(GameEvent::EventType type, double durationInSeconds) const;
    std::shared_ptr<ServiceSide> Side();

    Bool rewardEarned{false};
    int64_t timeStampCreate = 0;
    int64_t timeStampOnAdLoaded = 0;
    int64_t timeStampOnAdOpening = 0;
    int64_t timeStampOnUserEarnedReward = 0;
    int64_t timeStampOnAdClosed = 0;
    std::shared_ptr<ServiceSide> side;
    AvailabilityListeners adAvailableListener;
};

}  // namespace game
