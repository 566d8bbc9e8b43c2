#pragma once

#include <string>
#include <vector>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class Pointer;

// Short-lived overlays any part may show: info banners, congratulation pop-ups, pointers and the
// loading overlay.
// Still lacks: the congratulation pop-ups, the onboarding pointers, the loading overlay, and the
// banner objects made from the scene's banner template (a banner is only kept as its text and end).
class AnimationManager : public Singleton<AnimationManager> {
public:
    // Shows the banners the chains ask for while it lives.
    AnimationManager();

    // Complete when returned; takes the bottleneck pointer from the scene registry.
    engine::Task<void> OnLoaded();

    // Shows the message as given (callers translate) for that many seconds; every call is its own
    // banner.
    void ShowInfoBanner(const std::string& message, float duration);
    // The messages of the banners still shown, oldest first.
    std::vector<std::string> ShownInfoBanners() const;

    // Moves the one bottleneck pointer to that world position and shows it.
    void SetBottleneckPointerPosition(float x, float y, float z);
    void HideBottleneckPointer();
    void ShowBottleneckPointer();
    // Null before OnLoaded or in a scene without one.
    Pointer* GetBottleneckPointer() const;

private:
    struct Banner {
        std::string message;
        double until = 0;
    };

    engine::WeakRef<Pointer> bottleneckPointer;
    std::vector<Banner> banners;
    engine::rx::Subscription bannerRequests;
};

}  // namespace game
