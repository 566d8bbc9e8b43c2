#include "services/social/SocialSdk.h"

#include "engine/MainLoop.h"

namespace game {

void LocalSocialSdk::Init(std::function<void()> onInitialized) {
    engine::MainLoop::Current().Post([self = weak_from_this(), onInitialized = std::move(onInitialized)] {
        auto sdk = self.lock();
        if (!sdk) return;  // replaced meanwhile (a new game)
        sdk->initialized = true;
        if (onInitialized) onInitialized();
    });
}

void LocalSocialSdk::FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> answer) {
    if (answer) answer({});
}

}  // namespace game
