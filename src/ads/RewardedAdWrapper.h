#pragma once

#include <memory>
#include <string>

#include "ads/AdNetworkSdk.h"
#include "ads/RewardedAdControl.h"

namespace game {

// One rewarded ad of the mobile ad network. Its SDK hooks only post steps to the main loop.
class RewardedAdWrapper : public RewardedAdControl {
public:
    // Creates the SDK's ad for the unit, hooks it and starts its load.
    static std::shared_ptr<RewardedAdWrapper> Create(const std::string& adUnitId);

    explicit RewardedAdWrapper(std::shared_ptr<MobileRewardedAd> rewardedAd);
    ~RewardedAdWrapper() override;

    void WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) override;
    bool CheckIfRewardedAdIsLoaded() const override;

    // The SDK's hooks; any thread.
    void HandleRewardedAdLoaded() { Post(&RewardedAdControl::OnRewardedAdLoaded); }
    void HandleRewardedAdFailedToLoad() { Post(&RewardedAdControl::OnRewardedAdFailedToLoad); }
    void HandleRewardedAdOpening() { Post(&RewardedAdControl::OnRewardedAdOpening); }
    void HandleRewardedAdFailedToShow() { Post(&RewardedAdControl::OnRewardedAdFailedToShow); }
    void HandleUserEarnedReward(const MobileRewardedAd::Reward&) { Post(&RewardedAdControl::OnUserEarnedReward); }
    void HandleRewardedAdClosed() { Post(&RewardedAdControl::OnRewardedAdClosed); }
    void HandleOnPaidEvent(const MobileRewardedAd::AdValue& value);

    // The loaded step, with a failure of its event caught and logged.
    void OnRewardedAdLoaded() override;

    // Lets go of the SDK's ad, whose hooks hold this wrapper: for an ad that is dropped, or done.
    void Release();

    static constexpr EventKinds KINDS = {EventType::AdMobAdLoaded,        EventType::AdMobAdFailedToLoad,
                                         EventType::AdMobAdOpening,       EventType::AdMobAdFailedToShow,
                                         EventType::AdMobAdUserEarnedReward, EventType::AdMobAdClosed};

private:
    void Hook();
    static void logPaidEvent(const MobileRewardedAd::AdValue& value);

    void OnFinished() override { Release(); }

    std::shared_ptr<MobileRewardedAd> rewardedAd;
};

}  // namespace game
