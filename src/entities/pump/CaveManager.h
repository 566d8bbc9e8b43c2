#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "chain/PerformanceRegulation.h"
#include "chain/SupervisedChainPart.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The chain's pump caves: it follows the chain's lifecycle as the sixth part.
// Still lacks: the caves themselves (rebuild capped at the maximum, first cave, adding caves), their
// performance sum and adaptation, and the view binding (until then it performs nothing and its steps
// have no work).
class CaveManager : public SupervisedChainPart, public PerformanceRegulation {
public:
    CaveManager(std::string baseKey, const PcId& pcId, int32_t containerNumber)
        : SupervisedChainPart("pumps", baseKey + ".CaveManager." + std::to_string(containerNumber),
                              ProductiveEntityModel::ProductiveType::StandardPump, pcId),
          baseKey(std::move(baseKey)),
          pcId(pcId),
          containerNumber(containerNumber) {}

    // Re-reads the upgradable parameters of every cave.
    void UpdateParameters() {}

    GigaNumber GetPerformance() const override { return GigaNumber(); }
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber&) const override { return GigaNumber(); }
    void SetPerformance(const GigaNumber&, float, bool) override {}

    std::string baseKey;
    PcId pcId;
    int32_t containerNumber;
    // The entries of the chain's cave list, as the scroll bar's down jump counts them.
    // Still lacks: the cave list itself; until then the count is what the list would hold.
    int32_t caveCount = 0;
};

}  // namespace game
