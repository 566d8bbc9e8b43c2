/*
 * Turns one entity's production rate into its share of a shared total. The constructor computes a
 * first share, and TriggerSubscriptionsUntil has it computed again whenever the total emits, until
 * the close signal; without a total neither of them sets a share.
 */
#include "chain/views/ProductionStatisticsElement.h"

#include "chain/ProductiveEntityControl.h"

namespace game {

ProductionStatisticsElement::ProductionStatisticsElement(ProductiveEntityControl& entity,
                                                         std::shared_ptr<LargeNumber> total)
    : relatedEntity(entity),
      entityType(entity.GetEntityType()),
      entityNumber(entity.GetEntityNumber()),
      entityLevel(entity.GetEntityLevel()),
      productionRate(entity.GetCurrentOperatingEntityPerformance()),
      isPerformanceBoosted(entity.GetIsPerformanceBoosted()),
      totalProduction(std::move(total)) {
    if (totalProduction) UpdateShare(totalProduction->Value());
}

void ProductionStatisticsElement::UpdateShare(const GigaNumber& total) {
    if (!(total.ToDouble() > 0)) return;
    // A rate of 25 against a total of 100 gives 0.25; the rate is read anew at each call.
    share.SetValue(static_cast<float>((productionRate.Value() / total).ToDouble()));
}

void ProductionStatisticsElement::TriggerSubscriptionsUntil(const engine::rx::Observable<bool>& closeSignal) {
    if (!totalProduction) return;
    // A second call replaces the first subscription instead of adding to it.
    subscriptions.Clear();
    subscriptions.Add(totalProduction->ChangeAsObservable(true).TakeUntil(closeSignal).Subscribe(
        [this](const GigaNumber& total) { UpdateShare(total); }));
}

}  // namespace game
