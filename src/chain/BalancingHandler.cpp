#include "chain/BalancingHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> BalancingHandler::OnLoaded() {
    ServiceCalls::Record("BalancingHandler.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

const BalancingHandler::ProductionChainConfig& BalancingHandler::Row(const PcId& pcId) {
    return WorldConfigHandler::Instance()
        ->worldConfigs.At(pcId.worldTheme)
        .productionChainConfigs.At(pcId.pcTheme);
}

float BalancingHandler::GetBaseFactor(const PcId& pcId) const {
    return Row(pcId).baseFactor;
}

float BalancingHandler::GetPrestigeFactor(int32_t prestigeLevel, const PcId& pcId) const {
    return PrestigeFactorOf(Row(pcId), prestigeLevel);
}

GigaNumber BalancingHandler::GetPrestigePrice(int32_t prestigeLevel, const PcId& pcId) const {
    return PrestigePriceOf(Row(pcId), prestigeLevel);
}

int32_t BalancingHandler::GetMaxPrestigeLevel(const PcId& pcId) const {
    return MaxPrestigeLevelOf(Row(pcId));
}

GigaNumber BalancingHandler::GetPcBuildCosts(const PcId& pcId) const {
    return Row(pcId).buildCosts;
}

}  // namespace game
