/*
 * Flattens the game state into plain names and numbers and compares two such snapshots. Read walks
 * the worlds and their chains and passes each loaded standard chain to ReadParts, which adds one
 * entry per floor, cave, elevator, factory and beach. Differences matches entries by name rather
 * than position, so the names built here must come out the same on both sides. It walks the before
 * snapshot, so something found only in after yields no line.
 */
#include "services/views/ReachedState.h"

#include <algorithm>

#include "chain/views/BuildControl.h"
#include "chain/GenericPCMetrics.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/ObservableFromSavegame.h"
#include "core/state/GameState.h"
#include "entities/beach/BeachManager.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/farm/TreeHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

using Mode = BuildControl::BuildMode;
using State = PcLifetimeHook::LifeTimeState;

// Reads the build mode and level from the entity; the callers check entityModel first. Trees start
// at 0, and only floors overwrite that.
ReachedState::Part PartOf(std::string name, const ProductiveEntityControl& entity) {
    return {std::move(name), static_cast<int32_t>(entity.GetBuildMode()), entity.GetEntityLevel().Value(), 0};
}

void ReadParts(const StandardProductionChain& chain, std::vector<ReachedState::Part>& parts) {
    if (const FloorManager* floors = chain.farmHandler.get()) {
        for (int32_t i = 0; i < floors->GetNumberOfFarms(); ++i) {
            StandardFarmHandler* floor = floors->GetFarm(i);
            // A skipped floor does not renumber the rest: with floor 1 missing, the next is still
            // "floor 2", and the name matching holds.
            if (!floor || !floor->entityModel) continue;
            ReachedState::Part part = PartOf("floor " + std::to_string(i), *floor);
            // With 2 trees grown and a third growing the count is 3; if the third finishes
            // meanwhile, 3 grown and none growing is 3 again, so no difference appears.
            TreeHandler& trees = floor->GetTreeHandler();
            // A tree bought but still growing is reached as well: it may have grown meanwhile.
            part.trees = trees.GetTreeCount() + (trees.GetStateOfNextTree() == TreeHandler::TreeState::Growing ? 1 : 0);
            parts.push_back(std::move(part));
        }
    }
    if (const CaveManager* caves = chain.pumpHandler.get()) {
        for (int32_t i = 0; i < caves->GetNumberOfCaves(); ++i) {
            const StandardPumpHandler* cave = caves->GetCave(i);
            if (cave && cave->entityModel) parts.push_back(PartOf("cave " + std::to_string(i), *cave));
        }
    }
    if (chain.transportHandler) {
        const StandardTransportEntity& transport = chain.transportHandler->GetTransport();
        if (transport.entityModel) parts.push_back(PartOf("elevator", transport));
    }
    if (chain.factoryHandler) {
        const StandardFactoryEntity& factory = chain.factoryHandler->GetFactory();
        if (factory.entityModel) parts.push_back(PartOf("factory", factory));
    }
    // The beach has no build mode here; the fixed 0 is equal on both sides, so only its level can
    // differ.
    if (chain.beachHandler) parts.push_back({"beach", 0, chain.beachHandler->GetBeachLevel(), 0});
}

std::string ModeName(int32_t mode) { return EnumToString(static_cast<Mode>(mode)); }

// A barrier being removed when the game closed may have come off meanwhile.
bool ModeCameBack(int32_t before, int32_t after) {
    // The exception works one way: a completed barrier that comes back as still in removement is
    // reported.
    return before == after || (before == static_cast<int32_t>(Mode::BarrierInRemovement) &&
                               after == static_cast<int32_t>(Mode::BarrierCompleted));
}

// Adds a line for any inequality, a rise as well as a fall: level 12 against 10 gives "level 12
// before the restart, 10 after".
void Compare(const std::string& what, const std::string& field, int32_t before, int32_t after,
             std::vector<std::string>& lines) {
    if (before != after) {
        lines.push_back(what + ": " + field + " " + std::to_string(before) + " before the restart, " +
                        std::to_string(after) + " after");
    }
}

}  // namespace

ReachedState ReachedState::Read(const GameState& root) {
    ReachedState reached;
    // With no worlds handler the snapshot stays empty. Used as before it yields no differences;
    // used as after, everything in before is reported missing.
    if (!root.worldsHandler) return reached;
    for (const auto& [theme, world] : root.worldsHandler->GetAllWorlds()) {
        if (!world) continue;
        const std::string worldName = EnumToString(theme);
        reached.worlds.push_back(worldName);
        for (const auto& [pcTheme, pc] : world->GetAllPcs()) {
            if (!pc) continue;
            Chain chain;
            // The world's name is part of the key, so chains of the same theme in two worlds stay
            // apart.
            chain.name = worldName + " " + EnumToString(pcTheme);
            // Missing metrics leave the build mode and prestige level at their default 0.
            if (pc->metrics && pc->metrics->buildMode) chain.buildMode = static_cast<int32_t>(pc->metrics->buildMode->Value());
            if (pc->metrics && pc->metrics->prestigeLevel) chain.prestigeLevel = pc->metrics->prestigeLevel->Value();
            const auto* standard = dynamic_cast<const StandardProductionChain*>(pc.get());
            // Also false for a chain that is not a StandardProductionChain, so a true value
            // guarantees that the cast pointer below is not null.
            chain.loaded = standard && pc->HasLifeTimeStateReached(State::IsLoaded);
            if (chain.loaded) ReadParts(*standard, chain.parts);
            reached.chains.push_back(std::move(chain));
        }
    }
    return reached;
}

std::vector<std::string> ReachedState::Differences(const ReachedState& before, const ReachedState& after) {
    std::vector<std::string> lines;
    for (const std::string& world : before.worlds) {
        // A lost world gets its own line, and each of its recorded chains is then reported too.
        if (std::find(after.worlds.begin(), after.worlds.end(), world) == after.worlds.end())
            lines.push_back("world " + world + " did not come back");
    }
    for (const Chain& was : before.chains) {
        auto now = std::find_if(after.chains.begin(), after.chains.end(), [&](const Chain& c) { return c.name == was.name; });
        if (now == after.chains.end()) {
            lines.push_back("chain " + was.name + " did not come back");
            // There is no counterpart to read from here, so the remaining comparisons are skipped.
            continue;
        }
        // Chain modes must match exactly. They belong to PcBuildMode, a different enum from the
        // parts' modes, so ModeName does not fit them.
        if (was.buildMode != now->buildMode) {
            lines.push_back("chain " + was.name + ": build mode " +
                            EnumToString(static_cast<GenericPCMetrics::PcBuildMode>(was.buildMode)) + " before the restart, " +
                            EnumToString(static_cast<GenericPCMetrics::PcBuildMode>(now->buildMode)) + " after");
        }
        Compare("chain " + was.name, "prestige level", was.prestigeLevel, now->prestigeLevel, lines);
        // An unloaded chain has an empty part list; comparing it would report each part of the
        // other side as lost.
        if (!was.loaded || !now->loaded) continue;
        for (const Part& part : was.parts) {
            const std::string what = "chain " + was.name + " " + part.name;
            auto back = std::find_if(now->parts.begin(), now->parts.end(), [&](const Part& p) { return p.name == part.name; });
            if (back == now->parts.end()) {
                lines.push_back(what + " did not come back");
                continue;
            }
            if (!ModeCameBack(part.buildMode, back->buildMode)) {
                lines.push_back(what + ": build mode " + ModeName(part.buildMode) + " before the restart, " +
                                ModeName(back->buildMode) + " after");
            }
            Compare(what, "level", part.level, back->level, lines);
            // Parts other than floors hold 0 on both sides, so this adds lines for floors only.
            Compare(what, "trees", part.trees, back->trees, lines);
        }
    }
    return lines;
}

}  // namespace game
