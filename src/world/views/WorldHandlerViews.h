#pragma once

#include "world/worlds/PcId.h"

namespace game {

class WorldHandler;

// The world handler's dialogs: the upgrade dialog once the records are read, the bottom bar's
// statistics entry once the chains are loaded, the world map once the first chain is shown.
class WorldHandlerViews {
public:
    // Binds the dialogs to the handler until it goes; binding it again replaces the first binding.
    static void Bind(WorldHandler& worlds);
    // Into the start-up: the root's world handler is bound as the root is made.
    static void Register();

    // Opens the world map (not awaited) and reports "OpenWorldModal" to analytics.
    static void OpenWorldSwitchModal(WorldHandler& worlds);
    // The statistics dialog of the chain; an unknown chain opens nothing.
    static void OpenStatisticsModal(WorldHandler& worlds, const PcId& pcId);
};

}  // namespace game
