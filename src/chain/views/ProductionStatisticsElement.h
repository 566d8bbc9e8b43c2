#pragma once

#include <cstdint>
#include <memory>

#include "chain/ProductiveEntityModel.h"
#include "core/values/LargeNumber.h"
#include "core/values/ObservableType.h"
#include "engine/Rx.h"

namespace game {

class ProductiveEntityControl;

// The statistics record of one producing entity: its level, production rate and boosted flag are
// the entity's own values, the total is its kind's shared total; only the share is the record's.
class ProductionStatisticsElement {
public:
    using ProductiveType = ProductiveEntityModel::ProductiveType;

    // The entity must have its model; the record lives no longer than the entity's chain.
    ProductionStatisticsElement(ProductiveEntityControl& entity, std::shared_ptr<LargeNumber> totalProduction);

    int32_t GetEntityNumber() const { return entityNumber; }
    ProductiveEntityControl& GetRelatedEntity() const { return relatedEntity; }
    IntNumber& GetEntityLevel() const { return entityLevel; }
    LargeNumber& GetProductionRate() const { return productionRate; }
    FloatNumber& GetProductionShare() { return share; }
    Bool& GetIsBoosted() const { return isPerformanceBoosted; }
    ProductiveType GetEntityType() const { return entityType; }
    LargeNumber* GetTotalProduction() const { return totalProduction.get(); }

    // The rate as a fraction of the total; a total of 0 keeps the previous share.
    void UpdateShare(const GigaNumber& total);
    // Follows the total (current value first) until the signal.
    void TriggerSubscriptionsUntil(const engine::rx::Observable<bool>& closeSignal);

private:
    ProductiveEntityControl& relatedEntity;
    ProductiveType entityType;
    int32_t entityNumber;
    IntNumber& entityLevel;
    LargeNumber& productionRate;
    Bool& isPerformanceBoosted;
    std::shared_ptr<LargeNumber> totalProduction;
    FloatNumber share{0.0f};
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
