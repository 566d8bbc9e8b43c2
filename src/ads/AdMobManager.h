#pragma once

#include "ads/AdNetworkComponent.h"

namespace game {

// The "admob" ad network in the loading scene.
class AdMobManager : public AdNetworkComponent {
public:
    static constexpr const char* APP_ID_SETTING = "ads.admob.appId";

    // Records whether the network may load ads now and initialises it.
    void StartAfterPrivacyAccepted(bool loadAds) { StartNetwork("admob", APP_ID_SETTING, loadAds); }
};

}  // namespace game
