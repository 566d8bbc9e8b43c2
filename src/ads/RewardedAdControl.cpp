/*
 * Carries one rewarded ad through its main-thread steps, from load to finish. A step may stamp its
 * time, raise an event or set a flag. Closing and failing to show both post the finish step, which
 * reads the reward flag and passes the result to the requester's listener, then to the mediator.
 * The fields have no locks, so the steps must run on the main loop.
 */
#include "ads/RewardedAdControl.h"

#include "core/state/GameState.h"
#include "engine/Clock.h"
#include "engine/MainLoop.h"
#include "services/events/EventHandler.h"
#include "services/events/RewardedAdEvent.h"
#include "services/player/SoundManager.h"

namespace game {

namespace {
SoundManager* Sound() {
    GameState* root = GameState::InstanceIfExists();
    return root ? root->SoundManagement.get() : nullptr;
}
}  // namespace

RewardedAdControl::RewardedAdControl(EventKinds kinds) : kinds(kinds), loop(&engine::MainLoop::Current()) {
    timeStampCreate = Now();
}

RewardedAdControl::~RewardedAdControl() = default;

int64_t RewardedAdControl::Now() const { return loop->GetClock().LocalNowTicks(); }

void RewardedAdControl::WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) {
    callbackEvent = callback;
    adContext = context;
    callbackKey = SubscribeOnAdIsFinished(std::move(callback));
}

bool RewardedAdControl::CheckIfTimeOut(int32_t seconds) const {
    // The division drops the fraction before the comparison: with a limit of 30, 30.9 seconds
    // count as 30 and are still in time, while 31.0 seconds are a timeout.
    const int64_t elapsed = (Now() - timeStampCreate) / engine::Clock::TICKS_PER_SECOND;
    return elapsed > seconds;
}

RewardedAdControl::FinishListeners::Key RewardedAdControl::SubscribeOnAdIsFinished(AdManager::AdIsFinishedEvent listener) {
    // A fresh tag gives each subscription its own key, so removing one leaves the others in place.
    FinishListeners::Key key = FinishListeners::KeyOf(this, nextListenerTag++);
    adIsFinishedListener.Add(key, std::move(listener));
    return key;
}

void RewardedAdControl::UnsubscribeOnAdIsFinished(const FinishListeners::Key& key) { adIsFinishedListener.Remove(key); }

void RewardedAdControl::Post(void (RewardedAdControl::*step)()) {
    // The captured pointer keeps the control alive until the step has run, so the control must
    // already be owned by a shared_ptr. The call through the member pointer is virtual and reaches
    // a subclass's override.
    loop->Post([self = shared_from_this(), step] { ((*self).*step)(); });
}

void RewardedAdControl::PostWork(std::function<void()> work) const { loop->Post(std::move(work)); }

void RewardedAdControl::OnAdIsFinished() { Post(&RewardedAdControl::MainThreadAdIsFinished); }

void RewardedAdControl::MainThreadAdIsFinished() {
    if (!adIsFinishedListener.Empty()) {
        adIsFinishedListener.Invoke(rewardEarned.Value());
        // Removing the requester's listener here keeps a second finish step from calling it again;
        // the mediator below is told each time.
        UnsubscribeOnAdIsFinished(callbackKey);
    }
    GameState* root = GameState::InstanceIfExists();
    if (root && root->AdManager) root->AdManager->OnAdIsFinished(rewardEarned.Value(), adContext);
    OnFinished();
}

void RewardedAdControl::Raise(EventType type) const {
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(RewardedAdEvent(type));
}

void RewardedAdControl::Raise(EventType type, double durationInSeconds) const {
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(RewardedAdEvent(type, adContext, durationInSeconds));
}

double RewardedAdControl::SecondsSinceOpening() const {
    return static_cast<double>(Now() - timeStampOnAdOpening) / static_cast<double>(engine::Clock::TICKS_PER_SECOND);
}

// --- the steps ---

void RewardedAdControl::OnRewardedAdLoaded() {
    timeStampOnAdLoaded = Now();
    Raise(kinds.loaded);
}

void RewardedAdControl::OnRewardedAdFailedToLoad() {
    Raise(kinds.failedToLoad);
    // The adapter's wait for the load polls this flag, so a failure ends the wait before the
    // timeout does.
    hasFailedToLoad.SetValue(true);
}

void RewardedAdControl::OnRewardedAdOpening() {
    if (SoundManager* sound = Sound()) sound->PauseMainSound();
    timeStampOnAdOpening = Now();
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(RewardedAdEvent(kinds.opening, adContext));
}

void RewardedAdControl::OnRewardedAdFailedToShow() {
    if (EventHandler* bus = EventHandler::Instance()) bus->OnEvent(RewardedAdEvent(kinds.failedToShow, adContext));
    OnAdIsFinished();
}

void RewardedAdControl::OnUserEarnedReward() {
    timeStampOnUserEarnedReward = Now();
    Raise(kinds.earnedReward, SecondsSinceOpening());
    // Only noted here; the requester learns of it in the finish step.
    rewardEarned.SetValue(true);
}

void RewardedAdControl::OnRewardedAdClosed() {
    if (SoundManager* sound = Sound()) sound->ResumeMainSound();
    timeStampOnAdClosed = Now();
    Raise(kinds.closed, SecondsSinceOpening());
    // Posted rather than called, so a reward step already waiting in the queue still runs before
    // the result is read.
    OnAdIsFinished();
}

}  // namespace game
