#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "chain/ProductiveEntityModel.h"
#include "core/values/GenericProductionChainTypes.h"
#include "core/values/GenericWorldTypes.h"
#include "core/values/GigaNumber.h"
#include "world/worlds/OrderedMap.h"

namespace game {

// The typed records of the world table, as WorldConfigHandler builds them from WorldDataLoader's
// lookup; worlds and chains keep the table's order.

// One chain row of the world table.
struct ProductionChainConfig {
    using EntityNames = std::map<ProductiveEntityModel::ProductiveType, std::string>;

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

// One world of the world table with its chains.
struct WorldConfig {
    GenericWorldTypes::WorldType worldType = GenericWorldTypes::WorldType::StandardWorld;
    GenericWorldTypes::WorldTheme worldTheme = GenericWorldTypes::WorldTheme::Quenchola;
    int32_t worldIndex = 0;
    std::string worldName;  // "<worldName> Island", translated when the records were built
    OrderedMap<GenericProductionChainTypes::PcTheme, ProductionChainConfig> productionChainConfigs;
};

}  // namespace game
