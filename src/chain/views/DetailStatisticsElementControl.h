#pragma once

#include <cstdint>
#include <memory>

#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "supervisors/SupervisorModel.h"

namespace game {

class DetailStatisticsElement;
class ProductionStatisticsElement;
class ProductiveEntityControl;
class StatisticsModal;
class StatisticsModalHandler;
class StatisticsSupervisorItemCard;
class SupervisorControl;

// The logic of one statistics row, bound to one entity's record and the supervisor assigned to the
// entity. Made once per entity and kept; bound each time its area is listed, until the area changes
// or the dialog closes.
class DetailStatisticsElementControl {
public:
    using ManagerState = SupervisorModel::ManagerState;

    // Clones the row template under the dialog's list panel.
    DetailStatisticsElementControl(std::shared_ptr<ProductionStatisticsElement> record, StatisticsModal* modal,
                                   StatisticsModalHandler* handler);
    ~DetailStatisticsElementControl();
    DetailStatisticsElementControl(const DetailStatisticsElementControl&) = delete;
    DetailStatisticsElementControl& operator=(const DetailStatisticsElementControl&) = delete;

    void InitializeElement();
    void HandleSubscription();
    void SetRelatedEntity(ProductiveEntityControl* entity);

    // Null when the dialog had no row template.
    DetailStatisticsElement* GetRelatedElement() const;
    ProductiveEntityControl* getRelatedEntity() const { return relatedEntity; }
    ProductionStatisticsElement& GetRelatedStatisticsElement() const { return *relatedStatisticsElement; }

private:
    void updateSupervisor();
    void onBoostStateChange(ManagerState state);
    void onWorkingDurationChange(int64_t seconds);
    void handleBoostFactor();
    void handleAddTreeButton();
    void onBoostManager();
    // The stream until the area changes or the dialog closes.
    template <class T>
    engine::rx::Observable<T> Bound(const engine::rx::Observable<T>& stream) const;

    engine::WeakRef<DetailStatisticsElement> relatedElement;
    std::shared_ptr<ProductionStatisticsElement> relatedStatisticsElement;
    ProductiveEntityControl* relatedEntity = nullptr;
    SupervisorControl* relatedSupervisor = nullptr;
    SupervisorModel* supervisorModel = nullptr;
    engine::WeakRef<StatisticsSupervisorItemCard> itemCard;
    engine::WeakRef<StatisticsModal> statisticsModal;
    StatisticsModalHandler* statisticsModalHandler;

    engine::rx::Subscriptions subscriptions;
    // The bindings of the supervisor shown on the card, renewed with it.
    engine::rx::Subject<bool> onSupervisorChange;
    engine::rx::Subscriptions supervisorSubscriptions;
};

}  // namespace game
