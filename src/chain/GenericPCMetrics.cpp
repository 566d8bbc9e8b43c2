#include "chain/GenericPCMetrics.h"

#include <algorithm>
#include <cstdint>

#include "chain/GenericProductionChain.h"
#include "economy/boosts/BoostItemGroup.h"
#include "world/worlds/GenericWorld.h"

namespace game {
namespace {

// The table's last level; a table that failed to load bounds nothing.
int32_t MaxPrestigeLevel(const std::vector<float>& prestigeFactors) {
    if (prestigeFactors.empty()) return INT32_MAX;
    return static_cast<int32_t>(std::min<size_t>(prestigeFactors.size(), INT32_MAX));
}

}  // namespace

GenericPCMetrics::GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world,
                                   const GigaNumber& costs, float baseFactor, std::vector<float> prestigeFactors)
    : ChainPart("metrics"),
      pcId(pcId),
      buildMode(std::make_unique<EnumFromSavegame<PcBuildMode>>(pcKey + ".buildMode", PcBuildMode::OnlyLandscape, true)),
      buildCosts(costs),
      // Read within the table's levels: the level is counted down to an index below.
      prestigeLevel(std::make_unique<IntNumberFromSavegame>(pcKey + ".prestigeLevel", 1, true, 1,
                                                            MaxPrestigeLevel(prestigeFactors))),
      world(world),
      baseFactor(baseFactor),
      prestigeFactors(std::move(prestigeFactors)),
      pcKey(pcKey) {
    UpdateMultiplicator();
}

GenericPCMetrics::~GenericPCMetrics() = default;

engine::Task<void> GenericPCMetrics::load() {
    if (!boosts) boosts = std::make_unique<BoostItemGroup>(pcKey + ".boosts");
    // Also prunes run-out boosts once a second for every loaded chain.
    boostSubscription = boosts->CumulatedBoostOverviewAsObservable(1, {})
                            .TakeUntil(onUnloaded.AsObservable())
                            .Subscribe([this](const BoostItemGroup::BoostFactorOverview& overview) {
                                boostFactor.SetValue(overview.BoostFactor);
                            });
    co_return;
}

void GenericPCMetrics::UpdateMultiplicator() {
    const int32_t level = prestigeLevel->Value();
    float factor = 1.0f;
    if (!prestigeFactors.empty()) {
        // A level outside the table takes its nearest entry rather than reading past it.
        const int64_t last = static_cast<int64_t>(prestigeFactors.size()) - 1;
        const size_t index = static_cast<size_t>(std::clamp<int64_t>(int64_t{level} - 1, 0, last));
        factor = prestigeFactors[index];
    }
    performanceMultiplicator.SetValue(baseFactor * factor);
    isMaxPrestige.SetValue(static_cast<int64_t>(level) >= static_cast<int64_t>(prestigeFactors.size()));
}

void GenericPCMetrics::OnAllPcsLoaded() {
    if (buildMode->Value() != PcBuildMode::Bought || !world) return;
    world->GetPC(pcId.pcTheme)->OnPcWasBought();
}

}  // namespace game
