#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace game {

// What the four ad-network components share: they stand in the loading scene, keep their own objects
// across scene loads from their creation on, and start their network once consent is given.
class AdNetworkComponent : public engine::Component {
public:
    // Settings key that switches test mode on ("true").
    static constexpr const char* TEST_MODE_SETTING = "game.testMode";

    bool IsStarted() const { return started; }
    // Whether the network may load ads now (the mediator lets the others load later).
    bool MayLoadAds() const { return loadAdsAllowed; }

protected:
    void Awake() override;
    // Records the flag and initialises the network; the app id comes from the settings key. The
    // completion, if any, may come on another thread.
    void StartNetwork(const char* network, const char* appIdSetting, bool loadAds,
                      std::function<void()> onInitialized = {});

    bool started = false;
    bool loadAdsAllowed = false;
};

}  // namespace game
