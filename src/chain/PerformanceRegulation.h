#pragma once

#include <cstdint>

#include "core/values/GigaNumber.h"

namespace game {

// What the chain's rebalancing asks of every producing entity and of the two containers: the
// performance now, the cash it takes to reach a target, and an adaptation of the levels to a target.
class PerformanceRegulation {
public:
    // How the rebalancing target is taken from the four kinds.
    enum class RegulationMode : int32_t { Max = 0, Min = 1, Average = 2 };

    virtual ~PerformanceRegulation() = default;

    virtual GigaNumber GetPerformance() const = 0;
    virtual GigaNumber GetUpgradeCostsToTargetPerformance(const GigaNumber& targetPerformance) const = 0;
    // Sets the levels so that the performance lies within allowedGap of the target; lowers levels
    // only when allowDecrement.
    virtual void SetPerformance(const GigaNumber& targetPerformance, float allowedGap,
                                bool allowDecrement) = 0;
};

}  // namespace game
