#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "chain/PerformanceStatisticRecord.h"
#include "chain/ProductiveEntityModel.h"
#include "chain/StatisticsModalTypes.h"
#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"
#include "core/values/PcIdCore.h"

namespace game {

class BottleneckHandler;
class DetailStatisticsElementControl;
class ProductionStatisticsElement;
class ProductiveEntityControl;
class StandardProductionChain;
class StatisticsModal;

// The statistics dialog's logic for one chain: a record per producing entity in four areas, the
// detail rows (made once per entity and kept), and the dialog's bindings while it is open. The
// rows' bindings end with every area switch; the dialog's own with its close or the chain's hide.
class StatisticsModalHandler {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;
    using Placement = StatisticsModalTypes::Placement;
    using Records = std::map<int32_t, std::shared_ptr<ProductionStatisticsElement>>;
    using PerformanceStatistics = std::map<ProductiveType, PerformanceStatisticRecord>;

    StatisticsModalHandler(const PcId& pcId, PerformanceStatistics performanceStatistics);
    ~StatisticsModalHandler();
    StatisticsModalHandler(const StatisticsModalHandler&) = delete;
    StatisticsModalHandler& operator=(const StatisticsModalHandler&) = delete;

    // The shown chain's entities are rendered: every operating floor and cave, the factory and the
    // transport get a fresh record. Bindings made from now on also end with the cancel signal.
    void InitializeAfterEntities(engine::rx::Observable<bool> cancel);
    // A farm or pump that is built; one already known is left as it is.
    void RegisterNewProducingEntity(ProductiveEntityControl& entity);
    // A farm or pump loses its record and its rows.
    void UnregisterNewProducingEntity(ProductiveEntityControl& entity);
    void OpenStatisticsModal();
    // The tiles' boosted look from the records.
    void HandleHeaderBoost();
    // True: every supervisor group boosts, as the "Activate all managers" button does.
    void onBoostAllManagers(bool watched);

    StatisticsModal* GetModal() const;
    const std::vector<std::unique_ptr<DetailStatisticsElementControl>>& GetDetailElements() const {
        return detailElementsList;
    }

    Records FarmStatistics;
    Records PumpStatistics;
    Records FactoryStatistics;
    Records TransportStatistics;
    // Kept between openings; the bottleneck dialog sets it before it opens this one.
    ProductiveType selectedDetails = ProductiveType::StandardFarm;
    PcId pcId;
    PerformanceStatistics performanceStatistics;
    std::map<ProductiveType, Placement> placements;
    std::map<Placement, std::function<void(const GigaNumber&)>> setStatisticsLookup;
    engine::rx::Observable<bool> onCancelSubscriptions;
    // The chain whose entities are listed; set when the chain is shown.
    StandardProductionChain* chain = nullptr;
    // The chain's, set by its statistics.
    BottleneckHandler* bottleneckHandler = nullptr;

private:
    void OnModalIsClosed(ModalControl::CloseType closeType);
    void TriggerModalSubscriptions();
    void handleElementDetail();
    void initializeFarmDetails() { switchArea(ProductiveType::StandardFarm); }
    void initializePumpDetails() { switchArea(ProductiveType::StandardPump); }
    void initializeFactoryDetails() { switchArea(ProductiveType::StandardFactory); }
    void initializeTransportDetails() { switchArea(ProductiveType::StandardTransport); }
    void switchArea(ProductiveType type);
    void setBottleneck(ProductiveType type);
    void OnBottleneckToggle(bool value);
    void onBoostAllManagers();
    void activateAllGroups();
    Records* RecordsOf(ProductiveType type);
    std::shared_ptr<ProductionStatisticsElement> NewRecord(ProductiveEntityControl& entity) const;
    void appendRow(const std::shared_ptr<ProductionStatisticsElement>& record);
    void removeElement(int32_t number, ProductiveType type);

    std::vector<std::unique_ptr<DetailStatisticsElementControl>> detailElementsList;
    engine::WeakRef<StatisticsModal> statisticsModal;
    engine::rx::Subject<bool> ownCancel;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
