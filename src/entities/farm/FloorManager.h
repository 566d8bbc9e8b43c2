#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "chain/PerformanceRegulation.h"
#include "chain/SupervisedChainPart.h"
#include "core/values/ObservableType.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The chain's stack of farm floors: it follows the chain's lifecycle as the fifth part.
// Still lacks: the floors themselves (rebuild from the saved count, placeholders, activation,
// transport registration), their performance sum and adaptation, and the view binding (until then
// it performs nothing and its steps have no work).
class FloorManager : public SupervisedChainPart, public PerformanceRegulation {
public:
    FloorManager(std::string baseKey, const PcId& pcId, int32_t containerNumber)
        : SupervisedChainPart("farms", baseKey + ".FloorManager." + std::to_string(containerNumber),
                              ProductiveEntityModel::ProductiveType::StandardFarm, pcId),
          baseKey(std::move(baseKey)),
          pcId(pcId),
          containerNumber(containerNumber) {}

    // Re-reads the upgradable parameters of every floor.
    void UpdateParameters() {}

    GigaNumber GetPerformance() const override { return GigaNumber(); }
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber&) const override { return GigaNumber(); }
    void SetPerformance(const GigaNumber&, float, bool) override {}

    std::string baseKey;
    PcId pcId;
    int32_t containerNumber;
    // How many floors stand; the scroll bar follows it.
    // Still lacks: keeping it in the savegame under the container's key.
    IntNumber numberOfInitializedFloors{0};
};

}  // namespace game
