#pragma once

#include <string>

#include "engine/Task.h"

namespace game {

// The owner of every world and the entry point for switching the visible chain.
// Still lacks initialize (world and chain configurations, the worlds and their chains, the starting
// chain bought, the switch to the chain shown last), the last-shown values, the lookups,
// SwitchProductionChain and the world map's presenter.
class WorldHandler {
public:
    static constexpr const char* BASE_KEY = "worlds";

    WorldHandler();

    // Completes when the worlds are loaded and the last shown chain is on screen.
    engine::Task<void> OnLoaded();

    const std::string& GetBaseKey() const { return baseKey; }

private:
    std::string baseKey = BASE_KEY;
};

}  // namespace game
