#pragma once

#include <memory>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Task.h"

namespace game {

// The game-wide onboarding flags, saved under key + ".GlobalOnboarding"; they exist once OnLoaded
// has bound them (start-up step 7).
// Still lacks the cash and add-button flags of both worlds.
class GlobalOnboarding {
public:
    explicit GlobalOnboarding(const std::string& key);

    // Binds the flags (default false); complete when returned.
    engine::Task<void> OnLoaded();

    const std::string& GetBaseKey() const { return baseKey; }

    std::unique_ptr<BoolFromSavegame> withShopButton;
    std::unique_ptr<BoolFromSavegame> withInventoryButton;
    std::unique_ptr<BoolFromSavegame> withWorldButton;
    std::unique_ptr<BoolFromSavegame> ratedAlready;

private:
    std::string baseKey;
};

}  // namespace game
