/*
 * Creates one record of shared totals for each of the four standard kinds, builds the bottleneck
 * handler over them and hands the finished statistics to the listeners of ChainSignals.
 */
#include "chain/PCStatistics.h"

#include "chain/BottleneckHandler.h"
#include "chain/ChainSignals.h"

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
    // Announced last, so a listener already finds the records and the bottleneck handler in place.
    // Without a ChainSignals instance the statistics work unannounced.
    if (ChainSignals* signals = ChainSignals::Get()) signals->statisticsCreated.OnNext(this);
}

// Members are destroyed in reverse order of declaration, so without the explicit reset the
// bottleneck handler would go before the views.
PCStatistics::~PCStatistics() {
    // The dialogs read the bottleneck while they live.
    views.reset();
}

void PCStatistics::Show(StandardProductionChain* chain, engine::rx::Observable<bool> onHide) {
    bottleneckHandler->InitializeAfterEntities(onHide);
    shown.OnNext(Shown{chain, onHide});
}

PCStatistics::PerformanceStatistic PCStatistics::GetPerformanceStatistic(ProductiveType type) const {
    return performanceStatistics.at(type);
}

}  // namespace game
