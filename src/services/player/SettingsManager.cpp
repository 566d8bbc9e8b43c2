#include "services/player/SettingsManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

SettingsManager::SettingsManager(const std::string& key, int32_t number) {
    ServiceCalls::Record("new SettingsManager");
    baseKey = key + ".SettingsManager." + std::to_string(number);
    isSoundEffectActive = std::make_unique<BoolFromSavegame>(baseKey + ".isSoundEffectActive", true, false);
    isMusicActive = std::make_unique<BoolFromSavegame>(baseKey + ".isMusicActive", true, false);
}

engine::Task<void> SettingsManager::OnLoaded() {
    ServiceCalls::Record("SettingsManager.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
