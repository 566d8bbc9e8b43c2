/*
 * Keeps a world's idle income equal to the sum over its chains. A chain change rebuilds the
 * subscriptions to their incomes, and each later income change sums them again.
 */
#include "world/worlds/WorldMetrics.h"

#include "chain/GenericProductionChain.h"
#include "economy/wallets/MoneyCounter.h"
#include "world/worlds/GenericWorld.h"

namespace game {

WorldMetrics::WorldMetrics(const std::string& worldKey, GenericWorld* world)
    : moneyCounter(std::make_unique<MoneyCounter>(worldKey + ".cashCounter", 0.0)), world(world) {
    // The id lets the destructor end this listener, which captures this.
    pcChangeListenerId = world->SubscribeOnPcChange([this] { OnPcChange(); }, true);
}

WorldMetrics::~WorldMetrics() {
    if (world) world->UnsubscribeOnPcChange(pcChangeListenerId);
    incomeSubscriptions.Clear();
}

void WorldMetrics::OnPcChange() {
    // Must come before the loop: sent after it, this would end the new TakeUntil streams too.
    onPcChangeSubject.OnNext(true);
    // The subscriptions of the previous switch end here, also those of chains a reset replaced.
    incomeSubscriptions.Clear();
    for (const auto& [theme, pc] : world->GetAllPcs()) {
        incomeSubscriptions.Add(pc->metrics->idleIncome.ChangeAsObservable(false)
                                    .TakeUntil(onPcChangeSubject.AsObservable())
                                    .Subscribe([this](const GigaNumber&) { Recalculate(); }));
    }
    Recalculate();
}

void WorldMetrics::Recalculate() {
    // A full sum, not a difference: incomes of 5 and 7 give 12.
    GigaNumber sum;
    for (const auto& [theme, pc] : world->GetAllPcs()) sum += pc->metrics->idleIncome.Value();
    idleIncome.SetValue(sum);
}

}  // namespace game
