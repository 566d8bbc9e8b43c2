#pragma once

#include <cstdint>

#include "core/values/GigaNumber.h"
#include "core/values/PcIdCore.h"
#include "world/worlds/WorldConfigHandler.h"

namespace game {

// The values of a chain that come from its row of the world table: what the chain's metrics derive
// their factors, prices and limits from. BalancingHandler answers them from the loaded table; a
// chain outside the table (a fixture) answers them from its own row.
class ChainValueLookup {
public:
    using ProductionChainConfig = WorldConfigHandler::ProductionChainConfig;

    // The highest prestige level any chain offers, whatever its row lists.
    static constexpr int32_t MAX_PRESTIGE_LEVEL = 6;

    virtual ~ChainValueLookup() = default;

    virtual float GetBaseFactor(const PcId& pcId) const = 0;
    // Levels start at 1; a level past the row reads the row's last entry.
    virtual float GetPrestigeFactor(int32_t prestigeLevel, const PcId& pcId) const = 0;
    virtual GigaNumber GetPrestigePrice(int32_t prestigeLevel, const PcId& pcId) const = 0;
    // The number of prestige factors, at most MAX_PRESTIGE_LEVEL; 0 for a row without factors.
    virtual int32_t GetMaxPrestigeLevel(const PcId& pcId) const = 0;
    virtual GigaNumber GetPcBuildCosts(const PcId& pcId) const = 0;

    // The same answers from one row (shared with BalancingHandler). An empty list gives the factor 1
    // and the price 0; a level below 1 reads the first entry instead of the one before the list.
    static float PrestigeFactorOf(const ProductionChainConfig& config, int32_t prestigeLevel);
    static GigaNumber PrestigePriceOf(const ProductionChainConfig& config, int32_t prestigeLevel);
    static int32_t MaxPrestigeLevelOf(const ProductionChainConfig& config);
};

// The lookup of one chain row held by value.
class ChainConfigValues : public ChainValueLookup {
public:
    explicit ChainConfigValues(ProductionChainConfig config) : config(std::move(config)) {}

    float GetBaseFactor(const PcId&) const override { return config.baseFactor; }
    float GetPrestigeFactor(int32_t prestigeLevel, const PcId&) const override {
        return PrestigeFactorOf(config, prestigeLevel);
    }
    GigaNumber GetPrestigePrice(int32_t prestigeLevel, const PcId&) const override {
        return PrestigePriceOf(config, prestigeLevel);
    }
    int32_t GetMaxPrestigeLevel(const PcId&) const override { return MaxPrestigeLevelOf(config); }
    GigaNumber GetPcBuildCosts(const PcId&) const override { return config.buildCosts; }

private:
    ProductionChainConfig config;
};

}  // namespace game
