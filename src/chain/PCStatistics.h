#pragma once

#include <map>
#include <memory>
#include <string>

#include "chain/ProductiveEntityModel.h"
#include "chain/StatisticsModalTypes.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "world/worlds/PcIdCore.h"

namespace game {

// The per-kind performance totals of one chain, fed by every entity of that kind while a supervisor
// runs it, and read by the idle income, the bottleneck and the statistics screen.
// Still lacks: the bottleneck handler and the statistics dialog's handler it creates.
class PCStatistics {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;

    using Placement = StatisticsModalTypes::Placement;

    // A record of shared totals: every copy reads and writes the same three values.
    class PerformanceStatistic {
    public:
        PerformanceStatistic(std::shared_ptr<LargeNumber> currentPerformance,
                             std::shared_ptr<LargeNumber> stablePerformance, std::shared_ptr<Bool> isBoosted,
                             std::string name, Placement placement)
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

    explicit PCStatistics(const PcId& pcId);

    // A kind without a record throws std::out_of_range.
    PerformanceStatistic GetPerformanceStatistic(ProductiveType type) const;
    // In kind order: farms, pumps, factory, transport.
    const std::map<ProductiveType, PerformanceStatistic>& GetAllPerformanceStatistics() const {
        return performanceStatistics;
    }

    PcId pcId;

private:
    std::map<ProductiveType, PerformanceStatistic> performanceStatistics;
};

}  // namespace game
