#pragma once

#include "ads/AdNetworkComponent.h"

namespace game {

// The engine maker's ad service in the loading scene.
class EngineAdsManager : public AdNetworkComponent {
public:
    static constexpr const char* GAME_ID_SETTING = "ads.engine.gameId";

    std::string gameId;
    bool testMode = false;

    // Takes the game id and test mode from the settings and, when ENABLE_ENGINE_LOAD_AD is on,
    // initialises the service.
    void StartAfterPrivacyAccepted();
};

}  // namespace game
