#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "ads/RewardedAdControl.h"
#include "ads/SocialAdSdk.h"

namespace game {

// One rewarded video of the social network. Its nine SDK hooks write only the two flags, release the
// SDK's video, log and post steps: they may run on any thread.
class FBRewardedAdWrapper : public RewardedAdControl {
public:
    // Creates the wrapper and, unless isEditor, the SDK's video for the placement, hooked and loading.
    static std::shared_ptr<FBRewardedAdWrapper> Create(const std::string& placementId, bool isEditor);

    FBRewardedAdWrapper();
    ~FBRewardedAdWrapper() override;

    void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) override;
    bool CheckIfRewardedAdIsLoaded() const override { return isLoaded.load(); }
    bool DidClose() const { return didClose.load(); }

    // Lets go of the SDK's video, whose hooks hold this wrapper.
    void Release();

    static constexpr EventKinds KINDS = {EventType::FacebookAdLoaded,        EventType::FacebookAdFailedToLoad,
                                         EventType::FacebookAdOpening,       EventType::FacebookAdFailedToShow,
                                         EventType::FacebookAdUserEarnedReward, EventType::FacebookAdClosed};

private:
    void LoadRewardedVideo(const std::string& placementId);
    void OnFinished() override;

    std::atomic<bool> didClose{false};
    std::atomic<bool> isLoaded{false};
    // Set on the main thread before the load; the hooks only release it (under its own guard).
    std::shared_ptr<SocialRewardedVideo> rewardedVideoAd;
};

}  // namespace game
