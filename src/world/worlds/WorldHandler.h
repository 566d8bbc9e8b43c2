#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/savegame/ObservableFromSavegame.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/PcId.h"

namespace game {

class WorldModalHandler;

// The owner of every world and the entry point for switching the visible chain. At start it builds
// the world and chain records, creates and loads every world with all its chains, makes sure the
// starting chain is bought and shows the chain that was shown last. Its dialogs (the upgrade dialog,
// the statistics and the world map) are the views' (world/views/WorldHandlerViews), bound to what is
// published here.
class WorldHandler {
public:
    static constexpr const char* BASE_KEY = "worlds";

    WorldHandler();
    ~WorldHandler();

    std::unique_ptr<EnumFromSavegame<GenericWorld::WorldTheme>> lastWorldTheme;
    std::unique_ptr<EnumFromSavegame<GenericProductionChain::PcTheme>> lastPcTheme;

    // Completes when the worlds are loaded and the last shown chain is on screen.
    engine::Task<void> OnLoaded();

    const std::string& GetBaseKey() const { return baseKey; }

    // A theme without a world throws std::out_of_range.
    GenericWorld& GetWorld(const PcId& pcId) const;
    GenericWorld& GetWorld(GenericWorld::WorldTheme theme) const;
    GenericProductionChain* GetPc(const PcId& pcId) const;
    GenericWorld* GetCurrentWorld() const { return currentWorld; }
    const std::map<GenericWorld::WorldTheme, std::unique_ptr<GenericWorld>>& GetAllWorlds() const { return worlds; }

    engine::Task<void> SwitchProductionChain(const PcId& pcId, bool forceReload);

    // The world map's presenter; null until the start is done. Defined with the views.
    WorldModalHandler* GetWorldModalHandler() const;
    // The worlds are loaded and the first chain is shown.
    bool IsStarted() const { return started; }

    // --- for the views, in the order they come ---
    engine::rx::Subject<engine::rx::Unit> recordsRead;     // the world and chain records, before any world loads
    engine::rx::Subject<engine::rx::Unit> chainsLoaded;    // every chain loaded, before the first is shown
    engine::rx::Subject<engine::rx::Unit> startDone;       // the first chain is shown
    engine::rx::Subject<engine::rx::Unit> gone;            // the handler is going
    // After every switch of the shown chain, by whichever handler switched.
    static engine::rx::Subject<PcId>& ChainShown();

private:
    engine::Task<void> initialize();
    engine::Task<void> switchWorld(const PcId& pcId, bool forceReload);
    // The chain shown last, or the starting chain when that one no longer exists.
    PcId LastShownOrStartingPc() const;

    std::string baseKey = BASE_KEY;
    std::map<GenericWorld::WorldTheme, std::unique_ptr<GenericWorld>> worlds;
    GenericWorld* currentWorld = nullptr;
    bool started = false;
};

}  // namespace game
