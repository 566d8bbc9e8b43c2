/*
 * Supplies the queue of QueuedAdManager with this network's timings, wrappers and permission to
 * load. The first permitted start fills the queue and sets isLoaded; later permission changes only
 * ask for a refill check.
 */
#include "ads/FacebookAdManager.h"

#include "ads/FBRewardedAdWrapper.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FeatureToggles.h"

namespace game {

FacebookAdManager::FacebookAdManager()
    : QueuedAdManager({CREATION_PAUSE_SECONDS, REFILL_PERIOD_SECONDS, LOAD_TIMEOUT_SECONDS, FAILED_LOAD_HOLD_SECONDS}) {}

std::shared_ptr<FBRewardedAdWrapper> FacebookAdManager::CreateWrapper() {
    return FBRewardedAdWrapper::Create(placementId, isEditor);
}

// --- start-up ---

void FacebookAdManager::StartAfterPrivacyAccepted(bool loadAds) {
    // The SDK needs no initialisation of ours; the start only records the network and its flag.
    StartNetwork("facebook", APP_ID_SETTING, loadAds);
    InitializeFacebookAds();
}

// The feature switch and the caller's permission are both needed for the first fill. The refill
// check needs the switch alone, and LoadingAllowed gives it the current permission.
void FacebookAdManager::InitializeFacebookAds() {
    placementId = engine::Settings::Current().Get(PLACEMENT_SETTING);
    const bool enabled = FeatureToggles::Instance().ENABLE_FACEBOOK_LOAD_AD;
    if (enabled && loadAdsAllowed) {
        FillAdQueue();
        isLoaded = true;
    }
    if (enabled) CheckAndRefillQueue();
}

void FacebookAdManager::SetAdsCanLoad(bool value) {
    // With the switch off even a true is recorded as false.
    if (!FeatureToggles::Instance().ENABLE_FACEBOOK_LOAD_AD) {
        loadAdsAllowed = false;
        return;
    }
    const bool wasLoaded = isLoaded;
    loadAdsAllowed = value;
    if (wasLoaded) {
        CheckAndRefillQueue();
    } else {
        InitializeFacebookAds();
    }
}

}  // namespace game
