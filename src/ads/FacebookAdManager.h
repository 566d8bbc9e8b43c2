#pragma once

#include "ads/GenericAdManager.h"

namespace game {

// The "facebook" ad network in the loading scene, as the mediator's adapter.
// Still lacks: its ads (the queue of one, the 60 s hold after a failed load, FBRewardedAdWrapper with
// its nine SDK callbacks and its isLoaded and didClose flags, atomics since the SDK writes them); until
// then it starts its SDK and never has an ad.
class FacebookAdManager : public NoAdNetworkAdapter {
public:
    static constexpr const char* APP_ID_SETTING = "ads.facebook.appId";

    // Records whether the network may load ads now and initialises it.
    void StartAfterPrivacyAccepted(bool loadAds) { StartNetwork("facebook", APP_ID_SETTING, loadAds); }
};

}  // namespace game
