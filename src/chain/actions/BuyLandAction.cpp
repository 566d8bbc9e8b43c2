/*
 * Sells a chain's land: the price comes from the chain's metrics, the cash from its world's
 * counter, and the chain is told of the purchase after the payment.
 */
#include "chain/actions/BuyLandAction.h"

#include "chain/GenericProductionChain.h"
#include "economy/wallets/MoneyCounter.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

namespace {

// Null when the chain has no world or the world no metrics. The counter is borrowed, so the action
// must not outlive those metrics.
MoneyCounter* WorldCashOf(const GenericProductionChain& chain) {
    GenericWorld* world = chain.GetWorld();
    return world && world->worldMetrics ? world->worldMetrics->moneyCounter.get() : nullptr;
}

}  // namespace

BuyLandAction::BuyLandAction(GenericProductionChain& chain) : chain(chain) { wallets.cash = WorldCashOf(chain); }

ActionResult BuyLandAction::Query() const {
    if (!chain.metrics) return ActionResult::Unavailable(Currency::Cash);
    return wallets.Ask(ActionResult::Cash(chain.metrics->buildCosts.Value()));
}

ActionResult BuyLandAction::Execute() {
    ActionResult result = Query();
    // The wallet raises BuyLand, or NotEnoughCash when it refuses; a refusal changes nothing else.
    if (!wallets.Pay(result, {GameEvent::EventType::BuyLand, EnumToString(chain.pcId.pcTheme), chain.pcId}))
        return result;
    // Reached only after a successful payment.
    chain.OnPcWasBought();
    return result;
}

}  // namespace game
