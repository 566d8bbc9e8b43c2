#pragma once

#include <string>
#include <utility>

#include "chain/PerformanceRegulation.h"
#include "chain/SupervisedChainPart.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The chain's factory: it follows the chain's lifecycle as the third part.
// Still lacks: the factory's model, counters, batch machine, parameters, performance and view binding
// (until then it performs nothing and its steps have no work).
class StandardFactoryHandler : public SupervisedChainPart, public PerformanceRegulation {
public:
    StandardFactoryHandler(std::string baseKey, const PcId& pcId)
        : SupervisedChainPart("factory", baseKey + ".StandardFactoryHandler",
                              ProductiveEntityModel::ProductiveType::StandardFactory, pcId),
          baseKey(std::move(baseKey)),
          pcId(pcId) {}

    // Re-reads the upgradable parameters.
    void UpdateParameters(bool) {}

    GigaNumber GetPerformance() const override { return GigaNumber(); }
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber&) const override { return GigaNumber(); }
    void SetPerformance(const GigaNumber&, float, bool) override {}

    std::string baseKey;
    PcId pcId;
};

}  // namespace game
