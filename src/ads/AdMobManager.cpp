#include "ads/AdMobManager.h"

#include <algorithm>

#include "ads/RewardedAdWrapper.h"
#include "engine/Log.h"
#include "engine/MainLoop.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FeatureToggles.h"

namespace game {

namespace {
// Clears the refill loop's flag however the loop ends, also when its routine is stopped.
struct CheckingFlag {
    std::mutex& lock;
    bool& flag;
    ~CheckingFlag() {
        std::lock_guard<std::mutex> guard(lock);
        flag = false;
    }
};
}  // namespace

AdMobManager::AdMobManager() = default;

AdMobManager::~AdMobManager() { ReleaseAll(); }

void AdMobManager::OnDestroy() { ReleaseAll(); }

void AdMobManager::ReleaseAll() {
    // Ads not handed out yet hold themselves through their SDK hooks.
    for (auto& wrapper : rewardedAds) wrapper->Release();
    for (auto& wrapper : loadingRewardedAds) wrapper->Release();
    rewardedAds.clear();
    loadingRewardedAds.clear();
}

bool AdMobManager::IsCheckingAds() const {
    std::lock_guard<std::mutex> guard(checkLock);
    return isCheckingAds;
}

// --- start-up ---

void AdMobManager::StartAfterPrivacyAccepted(bool loadAds) {
    adsCanLoad = loadAds;
    InitializeAdMob();
}

void AdMobManager::InitializeAdMob() {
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

// --- the mediator's side ---

void AdMobManager::UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext adContext) {
    if (rewardedAds.empty()) return;
    std::shared_ptr<RewardedAdWrapper> wrapper = GetNextFromQueue();
    wrapper->WatchAd(std::move(callback), adContext);
}

void AdMobManager::SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                            bool triggerOnSubscribe) {
    adAvailableListener.Add(key, listener);
    if (triggerOnSubscribe) listener(IsAdAvailable());
}

void AdMobManager::UnsubscribeOnAdIsAvailable(const ListenerKey& key) { adAvailableListener.Remove(key); }

// --- the queue ---

void AdMobManager::CheckAndRefillQueue() {
    {
        std::lock_guard<std::mutex> guard(checkLock);
        if (isCheckingAds) return;
        isCheckingAds = true;
    }
    // A loop that cannot be kept running (an inactive object) clears the flag as it goes.
    StartCoroutine(RefillLoop());
}

engine::Task<void> AdMobManager::RefillLoop() {
    CheckingFlag clear{checkLock, isCheckingAds};
    while (adsCanLoad) {
        if (rewardedAds.empty()) FillAdQueue();
        co_await engine::Delay(REFILL_PERIOD_SECONDS);
    }
}

void AdMobManager::FillAdQueue() { StartCoroutine(FillRoutine()); }

engine::Task<void> AdMobManager::FillRoutine() {
    const size_t target = static_cast<size_t>(std::max(0, std::min(maxQueueSize, numberOfInitialAds)));
    // Creates only what was missing when it began: a load that fails within the pause is retried by
    // the refill loop's next pass, not at once (with no network every load fails at once).
    size_t missing = target - std::min(target, rewardedAds.size() + loadingRewardedAds.size());
    while (missing > 0 && rewardedAds.size() + loadingRewardedAds.size() < target) {
        --missing;
        CreateAndLoadRewardedAd(false);
        co_await engine::Delay(CREATION_PAUSE_SECONDS);
    }
}

void AdMobManager::CreateAndLoadRewardedAd(bool forceCreateAndLoad) {
    const int64_t count = static_cast<int64_t>(rewardedAds.size() + loadingRewardedAds.size()) + workInProgress;
    if (count >= maxQueueSize && !forceCreateAndLoad) return;
    ++workInProgress;
    std::shared_ptr<RewardedAdWrapper> wrapper;
    try {
        wrapper = RewardedAdWrapper::Create(adUnitId);
    } catch (...) {
        --workInProgress;
        throw;
    }
    loadingRewardedAds.insert(wrapper);
    --workInProgress;
    try {
        StartCoroutine(WaitForAdIsLoaded(wrapper));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("POTENTIAL ERROR: ") + e.what());
        // Nobody would ever take it out of the loading set again.
        loadingRewardedAds.erase(wrapper);
        wrapper->Release();
    }
}

engine::Task<void> AdMobManager::WaitForAdIsLoaded(std::shared_ptr<RewardedAdWrapper> wrapper) {
    // The routine's frame holds the wrapper; the test only looks at it.
    RewardedAdWrapper* ad = wrapper.get();
    co_await engine::WaitUntil([ad] {
        return ad->CheckIfRewardedAdIsLoaded() || ad->CheckIfFailedToLoad() || ad->CheckIfTimeOut(LOAD_TIMEOUT_SECONDS);
    });
    loadingRewardedAds.erase(wrapper);
    if (wrapper->CheckIfRewardedAdIsLoaded()) {
        AddToQueue(wrapper);
    } else {
        wrapper->Release();
    }
}

void AdMobManager::AddToQueue(std::shared_ptr<RewardedAdWrapper> wrapper) {
    rewardedAds.push_back(std::move(wrapper));
    OnQueueCountChange();
}

std::shared_ptr<RewardedAdWrapper> AdMobManager::GetNextFromQueue() {
    std::shared_ptr<RewardedAdWrapper> wrapper = rewardedAds.front();
    rewardedAds.pop_front();
    OnQueueCountChange();
    return wrapper;
}

void AdMobManager::OnQueueCountChange() {
    if (!adAvailableListener.Empty()) adAvailableListener.Invoke(!rewardedAds.empty());
    if (rewardedAds.empty()) FillAdQueue();
}

}  // namespace game
