#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameEntity.h"
#include "engine/Task.h"

namespace game {

// The settings, saved under key + ".SettingsManager." + number.
// Still lacks: the settings dialog with its texts and player id, applying the switches to the root's
// SoundManagement, and OpenSettingsModal.
class SettingsManager : public GameEntity {
public:
    SettingsManager(const std::string& key, int32_t number);

    // Complete when returned.
    engine::Task<void> OnLoaded();

    std::unique_ptr<BoolFromSavegame> isSoundEffectActive;
    std::unique_ptr<BoolFromSavegame> isMusicActive;
};

}  // namespace game
