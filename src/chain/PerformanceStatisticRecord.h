#pragma once

#include <memory>
#include <string>
#include <utility>

#include "chain/StatisticsModalTypes.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"

namespace game {

// The per-kind performance record of a chain (PCStatistics::PerformanceStatistic), apart from the
// statistics so that the entity models, which the statistics name by kind, can hold one. Every copy
// reads and writes the same three values.
class PerformanceStatisticRecord {
public:
    using Placement = StatisticsModalTypes::Placement;

    PerformanceStatisticRecord(std::shared_ptr<LargeNumber> currentPerformance,
                               std::shared_ptr<LargeNumber> stablePerformance,
                               std::shared_ptr<Bool> isBoosted, std::string name, Placement placement)
        : currentPerformance(std::move(currentPerformance)),
          stablePerformance(std::move(stablePerformance)),
          isBoosted(std::move(isBoosted)),
          placement(placement),
          name(std::move(name)) {}

    // Changes the name of this copy only.
    void SetName(std::string newName) { name = std::move(newName); }

    // Boosted performance of the kind's automated entities.
    std::shared_ptr<LargeNumber> currentPerformance;
    // Their unboosted table performance.
    std::shared_ptr<LargeNumber> stablePerformance;
    // The current total lies above the stable one.
    std::shared_ptr<Bool> isBoosted;
    Placement placement;
    std::string name;
};

}  // namespace game
