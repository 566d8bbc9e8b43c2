#include "chain/PCStatistics.h"

#include "chain/BottleneckHandler.h"
#include "chain/views/StatisticsModalHandler.h"

namespace game {

PCStatistics::PCStatistics(const PcId& pcId) : pcId(pcId) {
    const auto add = [this](ProductiveType type, const char* name, Placement placement) {
        performanceStatistics.emplace(
            type, PerformanceStatistic(std::make_shared<LargeNumber>(), std::make_shared<LargeNumber>(),
                                       std::make_shared<Bool>(false), name, placement));
    };
    add(ProductiveType::StandardFarm, "Farms Total Performance", Placement::LowerLeft);
    add(ProductiveType::StandardPump, "Pumps Total Performance", Placement::LowerRight);
    add(ProductiveType::StandardFactory, "Factory Total Performance", Placement::UpperLeft);
    add(ProductiveType::StandardTransport, "Transport Total Performance", Placement::UpperRight);
    bottleneckHandler = std::make_unique<BottleneckHandler>(pcId, performanceStatistics);
    statisticsModalHandler = std::make_unique<StatisticsModalHandler>(pcId, performanceStatistics);
    statisticsModalHandler->bottleneckHandler = bottleneckHandler.get();
    bottleneckHandler->statisticsModalHandler = statisticsModalHandler.get();
}

PCStatistics::~PCStatistics() {
    // The statistics dialog reads the bottleneck while it lives.
    statisticsModalHandler.reset();
}

PCStatistics::PerformanceStatistic PCStatistics::GetPerformanceStatistic(ProductiveType type) const {
    return performanceStatistics.at(type);
}

}  // namespace game
