#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/QueuedAdManager.h"
#include "ads/RewardedAdWrapper.h"

namespace game {

// The "admob" mobile ad network as the mediator's adapter: it initialises the SDK, keeps one preloaded
// rewarded ad ready in a queue, tells the mediator whether an ad is ready, hands the oldest ready ad
// to each request and reports the network's paid events to analytics.
class AdMobManager : public QueuedAdManager<RewardedAdWrapper> {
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

    // Once, after consent: whether this network may load now, then the SDK's initialisation.
    void StartAfterPrivacyAccepted(bool loadAds);

    void SetAdsCanLoad(bool value) override;

    bool GetAdsCanLoad() const { return adsCanLoad; }
    const std::string& AdUnitId() const { return adUnitId; }

protected:
    std::shared_ptr<RewardedAdWrapper> CreateWrapper() override;
    bool LoadingAllowed() const override { return adsCanLoad; }

private:
    void InitializeAdMob();
    void admobFullyInitialized();
    void afterAdmobIsLoaded();

    std::string adUnitId;
    bool adsCanLoad = false;
};

}  // namespace game
