/*
 * Turns the rows of the world table into one record per world, with its chain records inside in
 * table order, and answers lookups on them. The constructor prepares the onboarding texts that
 * Populate copies into the chain records, and Populate must have succeeded before the record and
 * name getters are used, since they throw std::out_of_range for a world or chain without a record.
 * The record getters return copies. Entity names are stored as translation keys and translated on
 * lookup, while the world name is translated once, when its record is built.
 */
#include "chain/GenericProductionChain.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldConfigHandler.h"

#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "ui/localisation/Translator.h"
#include "world/worlds/WorldDataLoader.h"

namespace game {
namespace {

using PcTheme = GenericProductionChain::PcTheme;
using WorldTheme = GenericWorld::WorldTheme;
using ProductiveType = ProductiveEntityModel::ProductiveType;

// Farms and pumps carry a number after their name; a factory or transport gets the bare name
// whatever number is passed.
bool HasNumberSuffix(ProductiveType type) {
    return type == ProductiveType::StandardFarm || type == ProductiveType::StandardPump;
}

// A type without an entry gives an empty string, not an exception, unlike a missing world or
// chain.
std::string Lookup(const WorldConfigHandler::EntityNames& names, ProductiveType type) {
    const auto found = names.find(type);
    if (found == names.end()) return {};
    return Translator::Instance().T(found->second);
}

}  // namespace

WorldConfigHandler::WorldConfigHandler() {
    // Translation keys: they must match the locale tables character for character (two use ’).
    firstInfoTexts[PcTheme::GlimberryQuenchola] = {
        "When life gives you glimberrys, make quenchola.",
        "Let\u2019s start your quenchola business and get rich!",
        "Buy land, hire workers and let them farm glimberrys for your quenchola.",
    };
    firstInfoTexts[PcTheme::CherryQuenchola] = {
        "Great job! Cherry quenchola is the next big thing!",
        "I'm convinced this will be great!",
        "Buy land, hire workers and let them farm cherries for your quenchola.",
    };
    firstInfoTexts[PcTheme::RaspberryQuenchola] = {
        "Very nice! Let's make raspberry quenchola!",
        "Buy land, hire workers and let them farm raspberries for your quenchola.",
    };
    firstInfoTexts[PcTheme::OrangeQuenchola] = {
        "I love orange quenchola!",
        "Buy land, hire workers and let them farm oranges for your quenchola.",
    };
    firstInfoTexts[PcTheme::DragonfruitQuenchola] = {
        "Let\u2019s try out something exotic: Dragonfruit quenchola!",
        "Buy land, hire workers and let them farm dragonfruits for your quenchola.",
    };
}

// Not a coroutine: the whole table is read before the call returns. Errors derived from
// std::exception come back inside the task instead of being thrown. Worlds are stored one by one,
// so those finished before an error stay in worldConfigs. Running it again replaces a record in
// place and keeps its position.
engine::Task<void> WorldConfigHandler::Populate() {
    try {
        WorldDataLoader* loader = WorldDataLoader::Instance();
        // Thrown inside the try, so a missing loader is logged and returned as a failed task like
        // other errors.
        if (!loader) throw std::runtime_error("the world table loader is gone");
        for (const std::string& worldText : loader->GetWorldThemes()) {
            const std::string worldName = loader->GetWorldName(worldText);
            const WorldTheme worldTheme = WorldDataLoader::ParseWorldTheme(worldText);
            const GenericWorld::WorldType worldType = loader->GetWorldType(worldText);
            const int32_t worldIndex = loader->GetWorldIndex(worldText);

            // Filled in row order, which is the order in which StandardWorld::Initialize later
            // creates the chains.
            OrderedMap<PcTheme, ProductionChainConfig> chains;
            for (const std::string& pcText : loader->GetPcThemes(worldText)) {
                const std::string pcName = loader->GetPcName(worldText, pcText);
                ProductionChainConfig chain;
                chain.pcTheme = WorldDataLoader::ParsePcTheme(pcText);
                chain.type = loader->GetPcType(worldText, pcText);
                chain.pcName = pcName + " Land";
                chain.productionChainIndex = loader->GetPcIndex(worldText, pcText);
                chain.baseFactor = loader->GetBaseFactor(worldText, pcText);
                chain.buildCosts = loader->GetBuildCosts(worldText, pcText);
                chain.prestigeFactors = loader->GetPrestigeFactors(worldText, pcText);
                chain.prestigePrices = loader->GetPrestigePrices(worldText, pcText);
                chain.entityNames = {
                    {ProductiveType::StandardFarm, "Farm"},
                    {ProductiveType::StandardPump, "Pump"},
                    {ProductiveType::StandardFactory, "Factory"},
                    {ProductiveType::StandardTransport, "Carrier"},
                };
                // Lookup passes these strings to Translator as keys, so the composed text counts:
                // pcName "Cherry" gives "Cherry Farm" and "Cherry Carrier". The factory takes the
                // world's name instead, and the pump takes neither.
                chain.longEntityNames = {
                    {ProductiveType::StandardFarm, pcName + " Farm"},
                    {ProductiveType::StandardPump, "Water Pump"},
                    {ProductiveType::StandardFactory, worldName + " Factory"},
                    {ProductiveType::StandardTransport, pcName + " Carrier"},
                };
                chain.entityStatisticsNames = {
                    {ProductiveType::StandardFarm, "Farms Total Performance"},
                    {ProductiveType::StandardPump, "Pumps Total Performance"},
                    {ProductiveType::StandardFactory, "Factory Total Performance"},
                    {ProductiveType::StandardTransport, "Transport Total Performance"},
                };
                // A theme without prepared texts is no error; its record keeps the list it was
                // created with.
                if (const auto texts = firstInfoTexts.find(chain.pcTheme); texts != firstInfoTexts.end()) {
                    chain.firstOnboardingTexts = texts->second;
                }
                // Taken out first, so that the key does not refer into the record being moved from
                // in the same call.
                const PcTheme pcTheme = chain.pcTheme;
                chains.Set(pcTheme, std::move(chain));
            }

            WorldConfig world;
            world.worldType = worldType;
            world.worldTheme = worldTheme;
            world.worldIndex = worldIndex;
            // The record keeps the text Translator gives at this moment; later calls to
            // GetWorldConfig do not translate it again.
            world.worldName = Translator::Instance().T(worldName + " Island");
            world.productionChainConfigs = std::move(chains);
            worldConfigs.Set(worldTheme, std::move(world));
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("ERROR: WorldConfigHandler could not build the world records: ") +
                           e.what());
        // Must be called inside the handler, where the current exception still exists; it keeps
        // the original exception and its type for whoever awaits the task.
        return engine::Task<void>::FromException(std::current_exception());
    }
    return engine::Task<void>::CompletedTask();
}

// Only the world part of the id matters here; the chain part is not checked.
WorldConfigHandler::WorldConfig WorldConfigHandler::GetWorldConfig(const PcId& pcId) const {
    return GetWorldConfig(pcId.worldTheme);
}

// The copy includes the world's chain records, so a caller can keep or move it, as StandardWorld
// does, without touching the stored one.
WorldConfigHandler::WorldConfig WorldConfigHandler::GetWorldConfig(WorldTheme worldTheme) const {
    const WorldConfig* world = worldConfigs.Find(worldTheme);
    if (!world) throw std::out_of_range("no world record for " + EnumToString(worldTheme));
    return *world;
}

// Shared by the chain getters and the name lookups. The reference points into worldConfigs, and
// storing a further world may move the records, so use or copy it at once. The two messages tell a
// missing world from a missing chain.
const WorldConfigHandler::ProductionChainConfig& WorldConfigHandler::Chain(WorldTheme worldTheme,
                                                                           PcTheme pcTheme) const {
    const WorldConfig* world = worldConfigs.Find(worldTheme);
    if (!world) throw std::out_of_range("no world record for " + EnumToString(worldTheme));
    const ProductionChainConfig* chain = world->productionChainConfigs.Find(pcTheme);
    if (!chain) {
        throw std::out_of_range("no chain record for " + EnumToString(pcTheme) + " in world " +
                                EnumToString(worldTheme));
    }
    return *chain;
}

WorldConfigHandler::ProductionChainConfig WorldConfigHandler::GetPcConfig(const PcId& pcId) const {
    return Chain(pcId.worldTheme, pcId.pcTheme);
}

WorldConfigHandler::ProductionChainConfig WorldConfigHandler::GetPcConfig(WorldTheme worldTheme,
                                                                          PcTheme pcTheme) const {
    return Chain(worldTheme, pcTheme);
}

// Gives the same result as GetPcConfig. GenericWorld::ResetPc takes the record for the rebuilt
// chain from here.
WorldConfigHandler::ProductionChainConfig WorldConfigHandler::GetProductionChainConfig(
    WorldTheme worldTheme, PcTheme pcTheme) const {
    return Chain(worldTheme, pcTheme);
}

// The start is the world with index 1, not the first row; if two had that index, the earlier row
// would win. Without one, for instance before Populate has run, the answer is Quenchola.
GenericWorld::WorldTheme WorldConfigHandler::GetStartingWorldTheme() const {
    for (const auto& [theme, world] : worldConfigs) {
        if (world.worldIndex == 1) return theme;
    }
    return WorldTheme::Quenchola;
}

// Looks for index 1 among the starting world's chains. The fixed theme at the end covers both a
// missing world record and a world without such a chain, so this getter does not throw for missing
// records.
GenericProductionChain::PcTheme WorldConfigHandler::GetStartingPcTheme() const {
    if (const WorldConfig* world = worldConfigs.Find(GetStartingWorldTheme())) {
        for (const auto& [theme, chain] : world->productionChainConfigs) {
            if (chain.productionChainIndex == 1) return theme;
        }
    }
    return PcTheme::GlimberryQuenchola;
}

// Throws std::out_of_range if the chain has no record, but returns an empty string if only the
// type has no name.
std::string WorldConfigHandler::GetEntityName(const PcId& pcId, ProductiveType type) const {
    return Lookup(Chain(pcId.worldTheme, pcId.pcTheme).entityNames, type);
}

std::string WorldConfigHandler::GetLongEntityName(const PcId& pcId, ProductiveType type) const {
    return Lookup(Chain(pcId.worldTheme, pcId.pcTheme).longEntityNames, type);
}

std::string WorldConfigHandler::GetEntityStatisticsName(const PcId& pcId, ProductiveType type) const {
    return Lookup(Chain(pcId.worldTheme, pcId.pcTheme).entityStatisticsNames, type);
}

// Entity numbers count from 0 and are shown from 1: number 0 of a farm adds " #1" and number 4
// adds " #5". The suffix is added after translation, so it is not part of the key.
std::string WorldConfigHandler::GetEntityName(const PcId& pcId, ProductiveType type,
                                              int32_t entityNumber) const {
    std::string name = GetEntityName(pcId, type);
    // 64-bit, so that the largest entity number cannot overflow.
    if (HasNumberSuffix(type)) name += " #" + std::to_string(static_cast<int64_t>(entityNumber) + 1);
    return name;
}

std::string WorldConfigHandler::GetLongEntityName(const PcId& pcId, ProductiveType type,
                                                  int32_t entityNumber) const {
    std::string name = GetLongEntityName(pcId, type);
    if (HasNumberSuffix(type)) name += " #" + std::to_string(entityNumber);
    return name;
}

}  // namespace game
