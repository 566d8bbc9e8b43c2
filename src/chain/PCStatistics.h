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
#include "engine/Rx.h"

namespace game {

class BottleneckHandler;
class ProductiveEntityControl;
class StandardProductionChain;

// The per-kind performance totals of one chain, fed by every entity of that kind while a supervisor
// runs it, and read by the idle income, the bottleneck and the statistics screen.
class PCStatistics {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;

    using Placement = StatisticsModalTypes::Placement;

    // A record of shared totals: every copy reads and writes the same three values.
    using PerformanceStatistic = PerformanceStatisticRecord;

    // What the screen keeps for these statistics (their dialogs); ends with them.
    class ViewPart {
    public:
        virtual ~ViewPart() = default;
    };
    struct Shown {
        // Null for a chain outside its world, which lists no entities.
        StandardProductionChain* chain = nullptr;
        engine::rx::Observable<bool> onHide;
    };

    explicit PCStatistics(const PcId& pcId);
    ~PCStatistics();

    // A kind without a record throws std::out_of_range.
    PerformanceStatistic GetPerformanceStatistic(ProductiveType type) const;
    // In kind order: farms, pumps, factory, transport.
    const std::map<ProductiveType, PerformanceStatistic>& GetAllPerformanceStatistics() const {
        return performanceStatistics;
    }

    BottleneckHandler* GetBottleneckHandler() const { return bottleneckHandler.get(); }

    // The chain's entities are rendered: the bottleneck binds, then the shown chain is published.
    void Show(StandardProductionChain* chain, engine::rx::Observable<bool> onHide);

    PcId pcId;
    engine::rx::Subject<Shown> shown;
    // A farm or pump is built; one already known is published again at every start of rendering.
    engine::rx::Subject<ProductiveEntityControl*> producingEntityBuilt;
    // Attached by the screen when the statistics are made.
    std::unique_ptr<ViewPart> views;

private:
    std::map<ProductiveType, PerformanceStatistic> performanceStatistics;
    // Over the records above.
    std::unique_ptr<BottleneckHandler> bottleneckHandler;
};

}  // namespace game
