#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "chain/GenericProductionChain.h"
#include "chain/ProductiveEntityModel.h"
#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"
#include "engine/Task.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/OrderedMap.h"
#include "world/worlds/PcId.h"

namespace game {

// The typed world and chain records built from the world table, with the fixed entity names and the
// first onboarding texts of each chain theme. Records keep the table's order.
class WorldConfigHandler : public Singleton<WorldConfigHandler> {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using EntityNames = std::map<ProductiveType, std::string>;

    struct ProductionChainConfig {
        GenericProductionChain::Type type = GenericProductionChain::Type::Standard;
        GenericProductionChain::PcTheme pcTheme = GenericProductionChain::PcTheme::GlimberryQuenchola;
        std::string pcName;  // "<pcName> Land", untranslated
        int32_t productionChainIndex = 0;
        float baseFactor = 0.0f;
        GigaNumber buildCosts;
        std::vector<float> prestigeFactors;
        std::vector<GigaNumber> prestigePrices;
        // Untranslated; the getters of the handler translate.
        EntityNames entityNames;
        EntityNames longEntityNames;
        EntityNames entityStatisticsNames;
        std::vector<std::string> firstOnboardingTexts;
    };

    struct WorldConfig {
        GenericWorld::WorldType worldType = GenericWorld::WorldType::StandardWorld;
        GenericWorld::WorldTheme worldTheme = GenericWorld::WorldTheme::Quenchola;
        int32_t worldIndex = 0;
        std::string worldName;  // "<worldName> Island", translated when the records were built
        OrderedMap<GenericProductionChain::PcTheme, ProductionChainConfig> productionChainConfigs;
    };

    OrderedMap<GenericWorld::WorldTheme, WorldConfig> worldConfigs;
    std::map<GenericProductionChain::PcTheme, std::vector<std::string>> firstInfoTexts;

    WorldConfigHandler();

    // Builds worldConfigs from the loaded world table; all work is done when it returns. An unknown
    // theme or type text fails the task (the worlds before it are kept).
    engine::Task<void> Populate();

    const OrderedMap<GenericWorld::WorldTheme, WorldConfig>& GetWorldConfigs() const { return worldConfigs; }
    // Copies of the records; a theme the table does not hold throws std::out_of_range.
    WorldConfig GetWorldConfig(const PcId& pcId) const;
    WorldConfig GetWorldConfig(GenericWorld::WorldTheme worldTheme) const;
    ProductionChainConfig GetPcConfig(const PcId& pcId) const;
    ProductionChainConfig GetPcConfig(GenericWorld::WorldTheme worldTheme,
                                      GenericProductionChain::PcTheme pcTheme) const;
    ProductionChainConfig GetProductionChainConfig(GenericWorld::WorldTheme worldTheme,
                                                   GenericProductionChain::PcTheme pcTheme) const;

    // The first world numbered 1, else Quenchola; its first chain numbered 1, else GlimberryQuenchola.
    GenericWorld::WorldTheme GetStartingWorldTheme() const;
    GenericProductionChain::PcTheme GetStartingPcTheme() const;

    // Translated names; empty where the record has none.
    std::string GetEntityName(const PcId& pcId, ProductiveType type) const;
    std::string GetLongEntityName(const PcId& pcId, ProductiveType type) const;
    std::string GetEntityStatisticsName(const PcId& pcId, ProductiveType type) const;
    // Farm floors and pump caves get " #<entityNumber + 1>" (the number is 0-based here).
    std::string GetEntityName(const PcId& pcId, ProductiveType type, int32_t entityNumber) const;
    // Farm floors and pump caves get " #<entityNumber>" (the number to show).
    std::string GetLongEntityName(const PcId& pcId, ProductiveType type, int32_t entityNumber) const;

private:
    const ProductionChainConfig& Chain(GenericWorld::WorldTheme worldTheme,
                                       GenericProductionChain::PcTheme pcTheme) const;
};

}  // namespace game
