#pragma once

#include <string>
#include <utility>

#include "chain/PerformanceRegulation.h"
#include "chain/SupervisedChainPart.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The chain's elevator transport: it follows the chain's lifecycle as the fourth part, after the
// factory whose fruit counter it fills.
// Still lacks: the transport's model, trip machine, cabin load, parameters, performance and view
// binding (until then it performs nothing and its steps have no work).
class StandardTransportHandler : public SupervisedChainPart, public PerformanceRegulation {
public:
    StandardTransportHandler(std::string baseKey, const PcId& pcId)
        : SupervisedChainPart("transport", baseKey + ".StandardTransportHandler",
                              ProductiveEntityModel::ProductiveType::StandardTransport, pcId),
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
