#pragma once

#include "ads/GenericAdManager.h"

namespace game {

// The "ironsource" ad network in the loading scene, as the mediator's adapter.
// Still lacks: its ads (the 500 ms availability poll, the SDK events posted to the main loop, the end
// reports batched by a 100 ms quiet period); until then it starts its SDK and never has an ad.
class IronSourceAdManager : public NoAdNetworkAdapter {
public:
    static constexpr const char* APP_ID_SETTING = "ads.ironsource.appKey";

    // Records whether the network may load ads now and initialises it.
    void StartAfterPrivacyAccepted(bool loadAds) { StartNetwork("ironsource", APP_ID_SETTING, loadAds); }
};

}  // namespace game
