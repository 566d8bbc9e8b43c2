/*
 * Resolves a chain id to its live world or chain object in two steps: the world by its theme, then
 * the chain within it. A failed lookup gives null and a warning, but stays silent while there is
 * no game state or worlds handler.
 */
#include "chain/ChainLookup.h"

#include "core/state/GameState.h"
#include "engine/Log.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

GenericWorld* WorldOrNull(const PcId& pcId, bool& gameHasWorlds) {
    GameState* state = GameState::InstanceIfExists();
    gameHasWorlds = state && state->worldsHandler;
    if (!gameHasWorlds) return nullptr;
    const auto& worlds = state->worldsHandler->GetAllWorlds();
    auto found = worlds.find(pcId.worldTheme);
    return found == worlds.end() ? nullptr : found->second.get();
}

}  // namespace

GenericWorld* FindWorld(const PcId& pcId) {
    bool gameHasWorlds = false;
    GenericWorld* world = WorldOrNull(pcId, gameHasWorlds);
    if (!world && gameHasWorlds) engine::Log::Warning("[ChainLookup] no world for chain " + pcId.GetShortId());
    return world;
}

GenericProductionChain* FindChain(const PcId& pcId) {
    bool gameHasWorlds = false;
    // Goes through WorldOrNull rather than FindWorld, so a missing world logs one warning, not
    // two.
    GenericWorld* world = WorldOrNull(pcId, gameHasWorlds);
    if (world) return FindChainIn(*world, pcId);
    if (gameHasWorlds) engine::Log::Warning("[ChainLookup] no chain " + pcId.GetShortId());
    return nullptr;
}

GenericProductionChain* FindChainIn(const GenericWorld& world, const PcId& pcId) {
    const auto* chain = world.GetAllPcs().Find(pcId.pcTheme);
    // Find can give no entry or an entry whose own pointer is empty; both count as a missing
    // chain.
    if (chain && *chain) return chain->get();
    engine::Log::Warning("[ChainLookup] no chain " + pcId.GetShortId());
    return nullptr;
}

}  // namespace game
