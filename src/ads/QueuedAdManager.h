#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "ads/GenericAdManager.h"
#include "engine/Log.h"
#include "engine/Task.h"

namespace game {

// The part the networks that load their own videos share: a queue of ready ads, the ads still
// loading, a fill that creates what is missing with a pause between creations, and a refill loop
// that tops the queue up while loading is allowed. The oldest ready ad goes to each request.
// Wrapper: Release(), WatchAd(callback, context), CheckIfRewardedAdIsLoaded(), CheckIfFailedToLoad(),
// CheckIfTimeOut(seconds).
template <class Wrapper>
class QueuedAdManager : public GenericAdManager {
public:
    struct Timing {
        double creationPauseSeconds;
        double refillPeriodSeconds;
        int32_t loadTimeoutSeconds;
        // How long a failed load keeps its slot, so the network is not asked again at once.
        double failedLoadHoldSeconds;
    };

    ~QueuedAdManager() override { ReleaseAll(); }

    void UserChoseToWatchAd(AdManager::AdIsFinishedEvent callback, AdManager::AdContext adContext) override {
        if (rewardedAds.empty()) return;
        std::shared_ptr<Wrapper> wrapper = GetNextFromQueue();
        wrapper->WatchAd(std::move(callback), adContext);
    }
    bool IsAdAvailable() const override { return !rewardedAds.empty(); }
    void SubscribeOnAdIsAvailable(const ListenerKey& key, AdManager::AdIsAvailableChangeEvent listener,
                                  bool triggerOnSubscribe) override {
        adAvailableListener.Add(key, listener);
        if (triggerOnSubscribe) listener(IsAdAvailable());
    }
    void UnsubscribeOnAdIsAvailable(const ListenerKey& key) override { adAvailableListener.Remove(key); }
    using GenericAdManager::SubscribeOnAdIsAvailable;
    using GenericAdManager::UnsubscribeOnAdIsAvailable;

    bool IsLoaded() const { return isLoaded; }
    size_t QueueCount() const { return rewardedAds.size(); }
    size_t LoadingCount() const { return loadingRewardedAds.size(); }
    bool IsCheckingAds() const {
        std::lock_guard<std::mutex> guard(checkLock);
        return isCheckingAds;
    }

    int32_t maxQueueSize = 1;
    // Handed to the fill by the refill loop; the fill reads the other two.
    int32_t minQueueSize = 1;
    int32_t numberOfInitialAds = 1;

protected:
    explicit QueuedAdManager(Timing t) : timing(t) {}

    // A new ad of the network, loading.
    virtual std::shared_ptr<Wrapper> CreateWrapper() = 0;
    // Whether the refill loop goes on.
    virtual bool LoadingAllowed() const = 0;

    void OnDestroy() override { ReleaseAll(); }

    void CheckAndRefillQueue() {
        {
            std::lock_guard<std::mutex> guard(checkLock);
            if (isCheckingAds) return;
            isCheckingAds = true;
        }
        // A loop that cannot be kept running (an inactive object) clears the flag as it goes.
        StartCoroutine(RefillLoop());
    }

    void FillAdQueue() { StartCoroutine(FillRoutine()); }

    bool isLoaded = false;

private:
    // Clears the refill loop's flag however the loop ends, also when its routine is stopped.
    struct CheckingFlag {
        std::mutex& lock;
        bool& flag;
        ~CheckingFlag() {
            std::lock_guard<std::mutex> guard(lock);
            flag = false;
        }
    };

    engine::Task<void> RefillLoop() {
        CheckingFlag clear{checkLock, isCheckingAds};
        while (LoadingAllowed()) {
            if (rewardedAds.empty()) FillAdQueue();
            co_await engine::Delay(timing.refillPeriodSeconds);
        }
    }

    engine::Task<void> FillRoutine() {
        const size_t target = static_cast<size_t>(std::max(0, std::min(maxQueueSize, numberOfInitialAds)));
        // Creates only what was missing when it began: a load that fails within the pause is retried by
        // the refill loop's next pass, not at once (with no network every load fails at once).
        size_t missing = target - std::min(target, rewardedAds.size() + loadingRewardedAds.size());
        while (missing > 0 && rewardedAds.size() + loadingRewardedAds.size() < target) {
            --missing;
            CreateAndLoadRewardedAd(false);
            co_await engine::Delay(timing.creationPauseSeconds);
        }
    }

    void CreateAndLoadRewardedAd(bool forceCreateAndLoad) {
        const int64_t count = static_cast<int64_t>(rewardedAds.size() + loadingRewardedAds.size()) + workInProgress;
        if (count >= maxQueueSize && !forceCreateAndLoad) return;
        ++workInProgress;
        std::shared_ptr<Wrapper> wrapper;
        try {
            wrapper = CreateWrapper();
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

    engine::Task<void> WaitForAdIsLoaded(std::shared_ptr<Wrapper> wrapper) {
        // The routine's frame holds the wrapper; the test only looks at it.
        Wrapper* ad = wrapper.get();
        const int32_t timeout = timing.loadTimeoutSeconds;
        co_await engine::WaitUntil([ad, timeout] {
            return ad->CheckIfRewardedAdIsLoaded() || ad->CheckIfFailedToLoad() || ad->CheckIfTimeOut(timeout);
        });
        if (timing.failedLoadHoldSeconds > 0 && wrapper->CheckIfFailedToLoad()) {
            co_await engine::Delay(timing.failedLoadHoldSeconds);
        }
        loadingRewardedAds.erase(wrapper);
        if (wrapper->CheckIfRewardedAdIsLoaded()) {
            AddToQueue(wrapper);
        } else {
            wrapper->Release();
        }
    }

    void AddToQueue(std::shared_ptr<Wrapper> wrapper) {
        rewardedAds.push_back(std::move(wrapper));
        OnQueueCountChange();
    }

    std::shared_ptr<Wrapper> GetNextFromQueue() {
        std::shared_ptr<Wrapper> wrapper = rewardedAds.front();
        rewardedAds.pop_front();
        OnQueueCountChange();
        return wrapper;
    }

    void OnQueueCountChange() {
        if (!adAvailableListener.Empty()) adAvailableListener.Invoke(!rewardedAds.empty());
        if (rewardedAds.empty()) FillAdQueue();
    }

    void ReleaseAll() {
        // Ads not handed out yet hold themselves through their SDK hooks.
        for (auto& wrapper : rewardedAds) wrapper->Release();
        for (auto& wrapper : loadingRewardedAds) wrapper->Release();
        rewardedAds.clear();
        loadingRewardedAds.clear();
    }

    Timing timing;
    std::deque<std::shared_ptr<Wrapper>> rewardedAds;
    std::set<std::shared_ptr<Wrapper>> loadingRewardedAds;
    int32_t workInProgress = 0;
    bool isCheckingAds = false;
    mutable std::mutex checkLock;
    AvailabilityListeners adAvailableListener;
};

}  // namespace game
