#pragma once

#include "ads/AdNetworkComponent.h"

namespace game {

// The "facebook" ad network in the loading scene.
class FacebookAdManager : public AdNetworkComponent {
public:
    static constexpr const char* APP_ID_SETTING = "ads.facebook.appId";

    // Records whether the network may load ads now and initialises it.
    void StartAfterPrivacyAccepted(bool loadAds) { StartNetwork("facebook", APP_ID_SETTING, loadAds); }
};

}  // namespace game
