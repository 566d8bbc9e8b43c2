#include "chain/GenericPCMetrics.h"

#include <algorithm>

#include "chain/GenericProductionChain.h"
#include "world/worlds/GenericWorld.h"

namespace game {

GenericPCMetrics::GenericPCMetrics(const std::string& pcKey, const PcId& pcId, GenericWorld* world,
                                   const GigaNumber& costs, float baseFactor, std::vector<float> prestigeFactors)
    : ChainPart("metrics"),
      pcId(pcId),
      buildMode(std::make_unique<EnumFromSavegame<PcBuildMode>>(pcKey + ".buildMode", PcBuildMode::OnlyLandscape, true)),
      buildCosts(costs),
      prestigeLevel(std::make_unique<IntNumberFromSavegame>(pcKey + ".prestigeLevel", 1, true)),
      world(world),
      baseFactor(baseFactor),
      prestigeFactors(std::move(prestigeFactors)) {
    UpdateMultiplicator();
}

void GenericPCMetrics::UpdateMultiplicator() {
    const int32_t level = prestigeLevel->Value();
    float factor = 1.0f;
    if (!prestigeFactors.empty()) {
        // A level outside the table takes its nearest entry rather than reading past it.
        const size_t index = static_cast<size_t>(std::clamp<int32_t>(level - 1, 0, static_cast<int32_t>(prestigeFactors.size()) - 1));
        factor = prestigeFactors[index];
    }
    performanceMultiplicator.SetValue(baseFactor * factor);
    isMaxPrestige.SetValue(level >= static_cast<int32_t>(prestigeFactors.size()));
}

void GenericPCMetrics::OnAllPcsLoaded() {
    if (buildMode->Value() != PcBuildMode::Bought || !world) return;
    world->GetPC(pcId.pcTheme)->OnPcWasBought();
}

}  // namespace game
