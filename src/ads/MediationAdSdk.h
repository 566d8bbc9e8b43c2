#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace game {

// The ad-mediation SDK as the game uses it: it loads and caches rewarded videos by itself once
// initialised; the game asks whether one is available and shows it. Its events may be delivered on
// any thread.
class MediationAdSdk {
public:
    struct Placement {
        std::string name;
        std::string rewardName;
        int32_t rewardAmount = 0;
    };
    struct Listeners {
        std::function<void()> opened;
        std::function<void(const Placement&)> clicked;
        std::function<void()> closed;
        std::function<void(bool available)> availabilityChanged;
        std::function<void()> started;
        std::function<void()> ended;
        std::function<void(const Placement&)> rewarded;
        std::function<void(const std::string& error)> showFailed;
    };

    virtual ~MediationAdSdk() = default;
    virtual void Init(const std::string& appKey) = 0;
    virtual void ValidateIntegration() = 0;
    virtual void SetListeners(Listeners listeners) = 0;
    // Asked on the main thread while the SDK's threads may change it.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;
    // Lets go of the listeners; the game calls it when its adapter goes.
    virtual void ClearListeners() { SetListeners({}); }
};

// Offline: initialises, never has a video. With simulate a video is available once initialised; a
// show opens it, and after the simulated seconds of game time it rewards, closes and is available
// again.
class LocalMediationAdSdk : public MediationAdSdk {
public:
    void SetSimulate(bool value) { simulate = value; }
    void Init(const std::string& appKey) override;
    void ValidateIntegration() override {}
    void SetListeners(Listeners l) override { listeners = std::move(l); }
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo() override;

private:
    bool simulate = false;
    bool available = false;
    // Ends a stand-in whose SDK went first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Listeners listeners;
};

// For tests: availability is set by the test; events are delivered when told, each from a thread of
// its own.
class FakeMediationAdSdk : public MediationAdSdk {
public:
    void Init(const std::string& appKey) override { inits.push_back(appKey); }
    void ValidateIntegration() override { ++validations; }
    void SetListeners(Listeners l) override;
    bool IsRewardedVideoAvailable() const override { return available.load(); }
    void ShowRewardedVideo() override { ++shows; }

    void SetAvailable(bool value) { available = value; }
    void ReportAvailabilityChanged(bool value);
    void ReportOpened();
    void ReportClicked();
    void ReportClosed();
    void ReportStarted();
    void ReportEnded();
    void ReportRewarded();
    void ReportShowFailed();

    std::vector<std::string> inits;
    int validations = 0;
    int shows = 0;

private:
    void OnSdkThread(const std::function<void(const Listeners&)>& report);

    std::atomic<bool> available{false};
    std::mutex listenersLock;
    Listeners listeners;
};

}  // namespace game
