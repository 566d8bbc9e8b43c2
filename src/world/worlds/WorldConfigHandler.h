#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/values/GenericProductionChainTypes.h"
#include "chain/ProductiveEntityModel.h"
#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"
#include "engine/Task.h"
#include "core/values/GenericWorldTypes.h"
#include "world/worlds/OrderedMap.h"
#include "core/values/PcIdCore.h"

namespace game {

// The typed world and chain records built from the world table, with the fixed entity names and the
// first onboarding texts of each chain theme. Records keep the table's order.
class WorldConfigHandler : public Singleton<WorldConfigHandler> {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using EntityNames = std::map<ProductiveType, std::string>;

    struct ProductionChainConfig {
        GenericProductionChainTypes::Type type = GenericProductionChainTypes::Type::Standard;
        GenericProductionChainTypes::PcTheme pcTheme = GenericProductionChainTypes::PcTheme::GlimberryQuenchola;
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
        GenericWorldTypes::WorldType worldType = GenericWorldTypes::WorldType::StandardWorld;
        GenericWorldTypes::WorldTheme worldTheme = GenericWorldTypes::WorldTheme::Quenchola;
        int32_t worldIndex = 0;
        std::string worldName;  // "<worldName> Island", translated when the records were built
        OrderedMap<GenericProductionChainTypes::PcTheme, ProductionChainConfig> productionChainConfigs;
    };

    OrderedMap<GenericWorldTypes::WorldTheme, WorldConfig> worldConfigs;
    std::map<GenericProductionChainTypes::PcTheme, std::vector<std::string>> firstInfoTexts;

    WorldConfigHandler();

    // Builds worldConfigs from the loaded world table; all work is done when it returns. An unknown
    // theme or type text fails the task (the worlds before it are kept).
    engine::Task<void> Populate();

    const OrderedMap<GenericWorldTypes::WorldTheme, WorldConfig>& GetWorldConfigs() const { return worldConfigs; }
    // Copies of the records; a theme the table does not hold throws std::out_of_range.
    WorldConfig GetWorldConfig(const PcId& pcId) const;
    WorldConfig GetWorldConfig(GenericWorldTypes::WorldTheme worldTheme) const;
    ProductionChainConfig GetPcConfig(const PcId& pcId) const;
    ProductionChainConfig GetPcConfig(GenericWorldTypes::WorldTheme worldTheme,
                                      GenericProductionChainTypes::PcTheme pcTheme) const;
    ProductionChainConfig GetProductionChainConfig(GenericWorldTypes::WorldTheme worldTheme,
                                                   GenericProductionChainTypes::PcTheme pcTheme) const;

    // The first world numbered 1, else Quenchola; its first chain numbered 1, else GlimberryQuenchola.
    GenericWorldTypes::WorldTheme GetStartingWorldTheme() const;
    GenericProductionChainTypes::PcTheme GetStartingPcTheme() const;

    // Translated names; empty where the record has none.
    std::string GetEntityName(const PcId& pcId, ProductiveType type) const;
    std::string GetLongEntityName(const PcId& pcId, ProductiveType type) const;
    std::string GetEntityStatisticsName(const PcId& pcId, ProductiveType type) const;
    // Farm floors and pump caves get " #<entityNumber + 1>" (the number is 0-based here).
    std::string GetEntityName(const PcId& pcId, ProductiveType type, int32_t entityNumber) const;
    // Farm floors and pump caves get " #<entityNumber>" (the number to show).
    std::string GetLongEntityName(const PcId& pcId, ProductiveType type, int32_t entityNumber) const;

private:
    const ProductionChainConfig& Chain(GenericWorldTypes::WorldTheme worldTheme,
                                       GenericProductionChainTypes::PcTheme pcTheme) const;
};

}  // namespace game

// Users name the enumerations through the world and chain classes.
#include "world/worlds/GenericWorld.h"
