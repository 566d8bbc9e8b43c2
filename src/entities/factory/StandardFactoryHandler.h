#pragma once

#include <string>
#include <utility>

#include "chain/ChainPart.h"
#include "chain/PerformanceRegulation.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The chain's factory: it follows the chain's lifecycle as the third part.
// Still lacks: the factory's model, counters, batch machine, parameters, performance and view binding
// (until then it performs nothing and its steps have no work).
class StandardFactoryHandler : public ChainPart, public PerformanceRegulation {
public:
    StandardFactoryHandler(std::string baseKey, const PcId& pcId)
        : ChainPart("factory"), baseKey(std::move(baseKey)), pcId(pcId) {}

    // Re-reads the upgradable parameters.
    void UpdateParameters(bool) {}

    GigaNumber GetPerformance() const override { return GigaNumber(); }
    GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber&) const override { return GigaNumber(); }
    void SetPerformance(const GigaNumber&, float, bool) override {}

    std::string baseKey;
    PcId pcId;
};

}  // namespace game
