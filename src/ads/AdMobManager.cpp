/*
 * Brings the network up in a chain that crosses threads: consent or a later permission calls
 * StartNetwork, its completion posts back to the main loop, and there the ad unit id is read
 * before the queue is filled. adsCanLoad gates that fill. isLoaded records that it took place, and
 * so decides whether a later SetAdsCanLoad only checks the queue or runs the whole chain again.
 */
#include "ads/AdMobManager.h"

#include "ads/RewardedAdWrapper.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FeatureToggles.h"

namespace game {

AdMobManager::AdMobManager()
    : QueuedAdManager({CREATION_PAUSE_SECONDS, REFILL_PERIOD_SECONDS, LOAD_TIMEOUT_SECONDS, 0.0}) {
    maxQueueSize = 2;
}

std::shared_ptr<RewardedAdWrapper> AdMobManager::CreateWrapper() { return RewardedAdWrapper::Create(adUnitId); }

// --- start-up ---

void AdMobManager::StartAfterPrivacyAccepted(bool loadAds) {
    adsCanLoad = loadAds;
    InitializeAdMob();
}

void AdMobManager::InitializeAdMob() {
    // Fetched before the call, since the completion may run on another thread. The weak pointer
    // keeps a pending start from holding the manager alive.
    engine::MainLoop* loop = &engine::MainLoop::Current();
    std::weak_ptr<AdMobManager> weak = WeakSelf<AdMobManager>();
    StartNetwork("admob", APP_ID_SETTING, adsCanLoad, [loop, weak] {
        // On the SDK's thread: only post.
        loop->Post([weak] {
            if (auto self = weak.lock(); self && !self->IsDestroyed()) self->admobFullyInitialized();
        });
    });
}

void AdMobManager::admobFullyInitialized() { afterAdmobIsLoaded(); }

void AdMobManager::afterAdmobIsLoaded() {
    const FeatureToggles& toggles = FeatureToggles::Instance();
    const char* unitSetting = toggles.ENABLE_TEST_MODE ? ANDROID_TEST_ID : ANDROID_ID;
    adUnitId = engine::Settings::Current().Get(unitSetting);
    if (adUnitId.empty()) engine::Log::Info(std::string("[Ads] No ") + unitSetting + " set; admob loads without it");
    // After StartAfterPrivacyAccepted(false) this branch is skipped and isLoaded is not set, so a
    // later SetAdsCanLoad(true) goes through InitializeAdMob again and fills the queue then.
    if (toggles.ENABLE_ADMOB_LOAD_AD && adsCanLoad) {
        FillAdQueue();
        isLoaded = true;
    }
    if (toggles.ENABLE_ADMOB_LOAD_AD) CheckAndRefillQueue();
}

void AdMobManager::SetAdsCanLoad(bool value) {
    if (!FeatureToggles::Instance().ENABLE_ADMOB_LOAD_AD) {
        adsCanLoad = false;
        return;
    }
    const bool wasLoaded = isLoaded;
    adsCanLoad = value;
    if (wasLoaded) {
        CheckAndRefillQueue();
    } else {
        InitializeAdMob();
    }
}

}  // namespace game
