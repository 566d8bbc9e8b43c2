#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/FBRewardedAdWrapper.h"
#include "ads/QueuedAdManager.h"

namespace game {

// The "facebook" ad network in the loading scene, as the mediator's adapter. It works as the mobile
// network's adapter does, with a queue of one: one video queued or loading, a failed load holding the
// only slot for a further 60 s, and no SDK initialisation to wait for.
class FacebookAdManager : public QueuedAdManager<FBRewardedAdWrapper> {
public:
    static constexpr const char* APP_ID_SETTING = "ads.facebook.appId";
    static constexpr const char* PLACEMENT_SETTING = "ads.facebook.rewardedPlacementId";

    static constexpr double CREATION_PAUSE_SECONDS = 1.0;
    static constexpr double REFILL_PERIOD_SECONDS = 10.0;
    static constexpr int32_t LOAD_TIMEOUT_SECONDS = 120;
    static constexpr double FAILED_LOAD_HOLD_SECONDS = 60.0;

    FacebookAdManager();

    // Records whether the network may load ads now and starts loading when it may.
    void StartAfterPrivacyAccepted(bool loadAds);

    void SetAdsCanLoad(bool value) override;

    bool GetAdsCanLoad() const { return loadAdsAllowed; }
    const std::string& PlacementId() const { return placementId; }

    // Wrappers are made without a load (a scene setting).
    bool isEditor = false;

protected:
    std::shared_ptr<FBRewardedAdWrapper> CreateWrapper() override;
    bool LoadingAllowed() const override { return loadAdsAllowed; }

private:
    void InitializeFacebookAds();

    std::string placementId;
};

}  // namespace game
