#pragma once

#include "chain/ChainValueLookup.h"
#include "core/state/Singleton.h"
#include "engine/Task.h"

namespace game {

// The balancing lookups: every number of a chain and its producing entities by kind, number and
// level. The chain values come from the world table's rows.
// Still lacks: the producing-entity lookups and the four balancing-table loaders they are filled from.
class BalancingHandler : public Singleton<BalancingHandler>, public ChainValueLookup {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded();

    // A chain the world table does not hold throws std::out_of_range.
    float GetBaseFactor(const PcId& pcId) const override;
    float GetPrestigeFactor(int32_t prestigeLevel, const PcId& pcId) const override;
    GigaNumber GetPrestigePrice(int32_t prestigeLevel, const PcId& pcId) const override;
    int32_t GetMaxPrestigeLevel(const PcId& pcId) const override;
    GigaNumber GetPcBuildCosts(const PcId& pcId) const override;

private:
    static const ProductionChainConfig& Row(const PcId& pcId);
};

}  // namespace game
