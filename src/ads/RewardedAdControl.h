#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ads/AdManager.h"
#include "core/values/ObservableType.h"
#include "engine/CallbackList.h"
#include "services/events/GameEvent.h"

namespace engine {
class MainLoop;
}

namespace game {

// The seven steps of one rewarded ad. Each runs on the main thread as one step of the dispatch queue;
// the SDK's callbacks only post them.
class RewardedAdStates {
public:
    virtual ~RewardedAdStates() = default;
    virtual void OnRewardedAdLoaded() = 0;
    virtual void OnRewardedAdFailedToLoad() = 0;
    virtual void OnRewardedAdOpening() = 0;
    virtual void OnRewardedAdFailedToShow() = 0;
    virtual void OnRewardedAdClosed() = 0;
    virtual void OnUserEarnedReward() = 0;
    virtual void OnAdClick() = 0;
};

// One rewarded ad of a queue-based adapter, from its load request until it has been watched: it turns
// the SDK's callbacks into main-thread steps in the order they were reported, raises one
// RewardedAdEvent per step, pauses the music while the ad is open, and reports the end at most once to
// the requester and once per end report to the mediator.
//
// Owned by its adapter while loading or queued; once shown, by the SDK's hooks and the posted steps.
// Every field is touched on the main thread only.
class RewardedAdControl : public RewardedAdStates, public std::enable_shared_from_this<RewardedAdControl> {
public:
    using EventType = GameEvent::EventType;
    using AdContext = AdManager::AdContext;
    using FinishListeners = engine::CallbackList<bool>;

    // The event kinds of one network's steps.
    struct EventKinds {
        EventType loaded;
        EventType failedToLoad;
        EventType opening;
        EventType failedToShow;
        EventType earnedReward;
        EventType closed;
    };

    explicit RewardedAdControl(EventKinds kinds);
    ~RewardedAdControl() override;

    // Stores the callback and the context and subscribes the callback; the wrapper then shows its ad.
    virtual void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context);
    virtual bool CheckIfRewardedAdIsLoaded() const = 0;
    virtual bool CheckIfFailedToLoad() const { return hasFailedToLoad.Value(); }
    // More whole seconds than given have passed since the control was created.
    virtual bool CheckIfTimeOut(int32_t seconds) const;

    FinishListeners::Key SubscribeOnAdIsFinished(AdManager::AdIsFinishedEvent listener);
    void UnsubscribeOnAdIsFinished(const FinishListeners::Key& key);
    // Posts the finish step; safe from any thread.
    void OnAdIsFinished();

    void OnRewardedAdLoaded() override;
    void OnRewardedAdFailedToLoad() override;
    void OnRewardedAdOpening() override;
    void OnRewardedAdFailedToShow() override;
    void OnRewardedAdClosed() override;
    void OnUserEarnedReward() override;
    void OnAdClick() override {}

    const Bool& RewardEarned() const { return rewardEarned; }
    AdContext GetAdContext() const { return adContext; }

protected:
    // Runs the step on the main thread, behind everything posted before; safe from any thread.
    void Post(void (RewardedAdControl::*step)());
    void PostWork(std::function<void()> work) const;
    void Raise(EventType type) const;
    void Raise(EventType type, double durationInSeconds) const;
    // Seconds, with fraction, since the opening (since the zero date-time when none was seen).
    double SecondsSinceOpening() const;
    int64_t Now() const;
    // After each finish step.
    virtual void OnFinished() {}

    AdManager::AdIsFinishedEvent callbackEvent;
    FinishListeners::Key callbackKey{};
    // Local date-times in 100-ns ticks; 0 is the zero date-time.
    int64_t timeStampCreate = 0;
    int64_t timeStampOnAdLoaded = 0;
    int64_t timeStampOnAdOpening = 0;
    int64_t timeStampOnUserEarnedReward = 0;
    int64_t timeStampOnAdClosed = 0;
    AdContext adContext = AdContext::AdBoostIncome;
    Bool rewardEarned{false};
    Bool hasFailedToLoad{false};
    FinishListeners adIsFinishedListener;

private:
    void MainThreadAdIsFinished();

    EventKinds kinds;
    // The main loop of the thread that created the control: the SDK's threads post to it.
    engine::MainLoop* loop;
    int nextListenerTag = 0;
};

}  // namespace game
