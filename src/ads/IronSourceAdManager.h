#pragma once

#include "ads/AdNetworkComponent.h"

namespace game {

// The "ironsource" ad network in the loading scene.
class IronSourceAdManager : public AdNetworkComponent {
public:
    static constexpr const char* APP_ID_SETTING = "ads.ironsource.appKey";

    // Records whether the network may load ads now and initialises it.
    void StartAfterPrivacyAccepted(bool loadAds) { StartNetwork("ironsource", APP_ID_SETTING, loadAds); }
};

}  // namespace game
