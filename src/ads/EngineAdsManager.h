#pragma once

#include "ads/GenericAdManager.h"

namespace game {

// The engine maker's ad service in the loading scene, as the mediator's adapter.
// Still lacks: its ad (one placement: load, show and the seven steps, isAdAvailable an atomic since the
// service writes it, the finish order mediator before requester); until then it never has an ad.
class EngineAdsManager : public NoAdNetworkAdapter {
public:
    static constexpr const char* GAME_ID_SETTING = "ads.engine.gameId";

    std::string gameId;
    bool testMode = false;

    // Takes the game id and test mode from the settings and, when ENABLE_ENGINE_LOAD_AD is on,
    // initialises the service.
    void StartAfterPrivacyAccepted();
};

}  // namespace game
