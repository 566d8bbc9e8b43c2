#include "ads/EngineAdsManager.h"

#include "engine/Settings.h"
#include "liveops/remoteconfig/FeatureToggles.h"

namespace game {

void EngineAdsManager::StartAfterPrivacyAccepted() {
    const auto& settings = engine::Settings::Current();
    gameId = settings.Get(GAME_ID_SETTING);
    testMode = settings.Get(TEST_MODE_SETTING) == "true";
    if (FeatureToggles::Instance().ENABLE_ENGINE_LOAD_AD) StartNetwork("engine", GAME_ID_SETTING, true);
}

}  // namespace game
