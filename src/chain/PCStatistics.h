#pragma once

#include <map>
#include <memory>
#include <string>

#include "chain/PerformanceStatisticRecord.h"
#include "chain/ProductiveEntityModel.h"
#include "chain/StatisticsModalTypes.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "core/values/PcIdCore.h"

namespace game {

class BottleneckHandler;
class StatisticsModalHandler;

// The per-kind performance totals of one chain, fed by every entity of that kind while a supervisor
// runs it, and read by the idle income, the bottleneck and the statistics screen.
class PCStatistics {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;

    using Placement = StatisticsModalTypes::Placement;

    // A record of shared totals: every copy reads and writes the same three values.
    using PerformanceStatistic = PerformanceStatisticRecord;

    explicit PCStatistics(const PcId& pcId);
    ~PCStatistics();

    // A kind without a record throws std::out_of_range.
    PerformanceStatistic GetPerformanceStatistic(ProductiveType type) const;
    // In kind order: farms, pumps, factory, transport.
    const std::map<ProductiveType, PerformanceStatistic>& GetAllPerformanceStatistics() const {
        return performanceStatistics;
    }

    BottleneckHandler* GetBottleneckHandler() const { return bottleneckHandler.get(); }
    StatisticsModalHandler* GetStatisticsModalHandler() const { return statisticsModalHandler.get(); }

    PcId pcId;

private:
    std::map<ProductiveType, PerformanceStatistic> performanceStatistics;
    // Over the records above.
    std::unique_ptr<BottleneckHandler> bottleneckHandler;
    // Over the same records; the statistics dialog of the chain.
    std::unique_ptr<StatisticsModalHandler> statisticsModalHandler;
};

}  // namespace game
