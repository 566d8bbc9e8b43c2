#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace game {

// One rewarded video of the social network's ad SDK for one placement: hooked, loaded once, shown
// once, released. The SDK may call the hooks on any thread of its own.
class SocialRewardedVideo {
public:
    struct Hooks {
        std::function<void()> loaded;
        std::function<void(const std::string& error)> failedToLoad;
        std::function<void()> impression;
        std::function<void()> clicked;
        std::function<void()> closed;
        std::function<void()> rewardValidated;
        std::function<void()> videoCompleted;
        std::function<void()> rewardNotValidated;
        std::function<void()> activityDestroyed;
    };

    virtual ~SocialRewardedVideo() = default;
    virtual void SetHooks(Hooks hooks) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    // Lets go of the SDK's side of the video (and of the hooks); safe from any thread, more than once.
    virtual void Release() = 0;
};

// Offline: every load fails. With simulate it loads at once and a show plays a stand-in that
// completes and closes after the simulated seconds of game time.
class LocalSocialRewardedVideo : public SocialRewardedVideo,
                                 public std::enable_shared_from_this<LocalSocialRewardedVideo> {
public:
    explicit LocalSocialRewardedVideo(bool simulate) : simulate(simulate) {}
    void SetHooks(Hooks h) override { hooks = std::move(h); }
    void Load() override;
    void Show() override;
    void Release() override { hooks = {}; }

private:
    bool simulate;
    bool loaded = false;
    Hooks hooks;
};

// For tests: reports only when told, each report from a thread of its own.
class FakeSocialRewardedVideo : public SocialRewardedVideo {
public:
    explicit FakeSocialRewardedVideo(std::string placementId) : placementId(std::move(placementId)) {}
    void SetHooks(Hooks h) override;
    void Load() override { ++loads; }
    void Show() override { ++shows; }
    void Release() override;

    void ReportLoaded();
    void ReportFailedToLoad(const std::string& error);
    void ReportImpression();
    void ReportClicked();
    void ReportClosed();
    void ReportRewardValidated();
    void ReportVideoCompleted();
    void ReportRewardNotValidated();
    void ReportActivityDestroyed();

    const std::string placementId;
    int loads = 0;
    int shows = 0;
    std::atomic<int> releases{0};

private:
    void OnSdkThread(const std::function<void(const Hooks&)>& report);

    std::mutex hooksLock;
    Hooks hooks;
};

}  // namespace game
