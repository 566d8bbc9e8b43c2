#include "ads/FacebookAdManager.h"

#include <algorithm>

#include "ads/FBRewardedAdWrapper.h"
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

FacebookAdManager::FacebookAdManager() = default;

FacebookAdManager::~FacebookAdManager() { ReleaseAll(); }

void FacebookAdManager::OnDestroy() { ReleaseAll(); }

void FacebookAdManager::ReleaseAll() {
    for (auto& wrapper : rewardedAds) wrapper->Release();
    for (auto& wrapper : loadingRewardedAds) wrapper->Release();
    rewardedAds.clear();
    loadingRewardedAds.clear();
}

bool FacebookAdManager::IsCheckingAds() const {
    std::lock_guard<std::mutex> guard(checkLock);
    return isCheckingAds;
}

// --- start-up ---

void FacebookAdManager::StartAfterPrivacyAccepted(bool loadAds) {
    // The SDK needs no initialisation of ours; the start only records the network and its flag.
    StartNetwork("facebook", APP_ID_SETTING, loadAds);
    InitializeFacebookAds();
}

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

// --- the mediator's side ---

void FacebookAdManager::UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext adContext) {
    if (rewardedAds.empty()) return;
    std::shared_ptr<FBRewardedAdWrapper> wrapper = GetNextFromQueue();
    wrapper->WatchAd(std::move(callback), adContext);
}

void FacebookAdManager::SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                                 bool triggerOnSubscribe) {
    adAvailableListener.Add(key, listener);
    if (triggerOnSubscribe) listener(IsAdAvailable());
}

void FacebookAdManager::UnsubscribeOnAdIsAvailable(const ListenerKey& key) { adAvailableListener.Remove(key); }

// --- the queue ---

void FacebookAdManager::CheckAndRefillQueue() {
    {
        std::lock_guard<std::mutex> guard(checkLock);
        if (isCheckingAds) return;
        isCheckingAds = true;
    }
    StartCoroutine(RefillLoop());
}

engine::Task<void> FacebookAdManager::RefillLoop() {
    CheckingFlag clear{checkLock, isCheckingAds};
    while (loadAdsAllowed) {
        if (rewardedAds.empty()) FillAdQueue();
        co_await engine::Delay(REFILL_PERIOD_SECONDS);
    }
}

void FacebookAdManager::FillAdQueue() { StartCoroutine(FillRoutine()); }

engine::Task<void> FacebookAdManager::FillRoutine() {
    const size_t target = static_cast<size_t>(std::max(0, std::min(maxQueueSize, numberOfInitialAds)));
    // Creates only what was missing when it began, as the mobile network's fill does.
    size_t missing = target - std::min(target, rewardedAds.size() + loadingRewardedAds.size());
    while (missing > 0 && rewardedAds.size() + loadingRewardedAds.size() < target) {
        --missing;
        CreateAndLoadRewardedAd(false);
        co_await engine::Delay(CREATION_PAUSE_SECONDS);
    }
}

void FacebookAdManager::CreateAndLoadRewardedAd(bool forceCreateAndLoad) {
    const int64_t count = static_cast<int64_t>(rewardedAds.size() + loadingRewardedAds.size()) + workInProgress;
    if (count >= maxQueueSize && !forceCreateAndLoad) return;
    ++workInProgress;
    std::shared_ptr<FBRewardedAdWrapper> wrapper;
    try {
        wrapper = FBRewardedAdWrapper::Create(placementId, isEditor);
    } catch (...) {
        --workInProgress;
        throw;
    }
    loadingRewardedAds.insert(wrapper);
    --workInProgress;
    StartCoroutine(WaitForAdIsLoaded(wrapper));
}

engine::Task<void> FacebookAdManager::WaitForAdIsLoaded(std::shared_ptr<FBRewardedAdWrapper> wrapper) {
    FBRewardedAdWrapper* ad = wrapper.get();
    co_await engine::WaitUntil([ad] {
        return ad->CheckIfRewardedAdIsLoaded() || ad->CheckIfFailedToLoad() || ad->CheckIfTimeOut(LOAD_TIMEOUT_SECONDS);
    });
    // A failed load keeps the only slot a while, so the network is not asked again at once.
    if (wrapper->CheckIfFailedToLoad()) co_await engine::Delay(FAILED_LOAD_HOLD_SECONDS);
    if (wrapper->CheckIfRewardedAdIsLoaded()) {
        AddToQueue(wrapper);
    } else {
        wrapper->Release();
    }
    loadingRewardedAds.erase(wrapper);
}

void FacebookAdManager::AddToQueue(std::shared_ptr<FBRewardedAdWrapper> wrapper) {
    rewardedAds.push_back(std::move(wrapper));
    OnQueueCountChange();
}

std::shared_ptr<FBRewardedAdWrapper> FacebookAdManager::GetNextFromQueue() {
    std::shared_ptr<FBRewardedAdWrapper> wrapper = rewardedAds.front();
    rewardedAds.pop_front();
    OnQueueCountChange();
    return wrapper;
}

void FacebookAdManager::OnQueueCountChange() {
    if (!adAvailableListener.Empty()) adAvailableListener.Invoke(!rewardedAds.empty());
    if (rewardedAds.empty()) FillAdQueue();
}

}  // namespace game
