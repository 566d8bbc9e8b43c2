/*
 * Carries one rewarded video from load to end. LoadRewardedVideo gives the SDK's video a set of
 * hooks; a hook records a flag where later code needs it and hands the game's side to the steps of
 * RewardedAdControl through Post. The video holds the hooks, the hooks hold the wrapper and the
 * wrapper holds the video, so the three keep each other alive until Release drops the video.
 */
#include "ads/FBRewardedAdWrapper.h"

#include "ads/AdNetworkSdk.h"
#include "engine/Log.h"

namespace game {

// The load cannot move into the constructor: its hooks need shared_from_this, which works only
// once a shared_ptr owns the wrapper.
std::shared_ptr<FBRewardedAdWrapper> FBRewardedAdWrapper::Create(const std::string& placementId, bool isEditor) {
    auto wrapper = std::make_shared<FBRewardedAdWrapper>();
    if (!isEditor) wrapper->LoadRewardedVideo(placementId);
    return wrapper;
}

FBRewardedAdWrapper::FBRewardedAdWrapper() : RewardedAdControl(KINDS) {}

FBRewardedAdWrapper::~FBRewardedAdWrapper() = default;

void FBRewardedAdWrapper::LoadRewardedVideo(const std::string& placementId) {
    rewardedVideoAd = AdNetworks::Current().CreateRewardedVideo(placementId);
    // With no video isLoaded stays false, so WatchAd logs and returns.
    if (!rewardedVideoAd) return;
    // The hooks hold the wrapper, and the SDK's video through a weak link only: releasing it from a
    // hook never destroys the object that is calling.
    auto self = std::static_pointer_cast<FBRewardedAdWrapper>(shared_from_this());
    std::weak_ptr<SocialRewardedVideo> video = rewardedVideoAd;
    const auto release = [video] {
        if (auto v = video.lock()) v->Release();
    };
    SocialRewardedVideo::Hooks hooks;
    hooks.loaded = [self] {
        engine::Log::Info("RewardedVideo ad loaded.");
        self->isLoaded = true;
        self->Post(&RewardedAdControl::OnRewardedAdLoaded);
    };
    hooks.failedToLoad = [self, release](const std::string& error) {
        self->Post(&RewardedAdControl::OnRewardedAdFailedToLoad);
        release();
        engine::Log::Info("RewardedVideo ad failed to load with error: " + error);
    };
    hooks.impression = [self] {
        self->Post(&RewardedAdControl::OnRewardedAdOpening);
        engine::Log::Info("RewardedVideo ad logged impression.");
    };
    hooks.clicked = [] { engine::Log::Info("RewardedVideo ad clicked."); };
    hooks.closed = [self, release] {
        engine::Log::Info("Rewarded video ad did close.");
        // Set before the step is posted, so that OnFinished, when that step leads to it, sees the
        // close and releases the video. It also turns a later activityDestroyed into a no-op.
        self->didClose = true;
        release();
        self->Post(&RewardedAdControl::OnRewardedAdClosed);
    };
    hooks.rewardValidated = [self] {
        self->Post(&RewardedAdControl::OnUserEarnedReward);
        engine::Log::Info("Rewarded video ad validated by server");
    };
    // Shares its step with rewardValidated, so an ad that reports both posts the reward step
    // twice.
    hooks.videoCompleted = [self] { self->Post(&RewardedAdControl::OnUserEarnedReward); };
    hooks.rewardNotValidated = [self] {
        self->Post(&RewardedAdControl::OnRewardedAdFailedToShow);
        engine::Log::Info("Rewarded video ad not validated, or no response from server");
    };
    hooks.activityDestroyed = [self] {
        if (self->didClose) return;
        self->OnAdIsFinished();
        engine::Log::Info("Rewarded video activity destroyed without being closed first.");
    };
    rewardedVideoAd->SetHooks(std::move(hooks));
    rewardedVideoAd->Load();
}

// A second call finds the pointer empty and does nothing.
void FBRewardedAdWrapper::Release() {
    if (rewardedVideoAd) rewardedVideoAd->Release();
    rewardedVideoAd.reset();
}

void FBRewardedAdWrapper::OnFinished() {
    // A close reported after an early end still has its steps to run; the video goes with the close.
    if (didClose) Release();
}

void FBRewardedAdWrapper::WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) {
    RewardedAdControl::WatchAd(std::move(callback), context);
    if (!isLoaded || !rewardedVideoAd) {
        engine::Log::Info("VIDEO NOT LOADED YET");
        return;
    }
    // The local copy keeps the video alive until Show returns, even if a Release meanwhile resets
    // the member.
    std::shared_ptr<SocialRewardedVideo> video = rewardedVideoAd;
    video->Show();
}

}  // namespace game
