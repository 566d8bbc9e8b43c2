/*
 * Checks whether a chain's prestige can be raised, takes the cash and starts the reset. Query
 * combines the wallet's answer with the feature toggle and the top level, and Execute pays against
 * that combined result.
 */
#include "chain/actions/PrestigeAction.h"

#include <string>

#include "chain/GenericProductionChain.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Task.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

using Refusal = ActionResult::Refusal;

PrestigeAction::PrestigeAction(GenericProductionChain& chain) : chain(chain) {
    GenericWorld* world = chain.GetWorld();
    wallets.cash = world && world->worldMetrics ? world->worldMetrics->moneyCounter.get() : nullptr;
}

ActionResult PrestigeAction::Query() const {
    if (!chain.metrics) return ActionResult::Unavailable(Currency::Cash);
    const GenericPCMetrics& metrics = *chain.metrics;
    // The wallet's refusal wins over the later ones: a chain at the top level whose world lacks
    // the cash reports the shortage, not AtTop.
    const ActionResult price = wallets.Ask(ActionResult::Cash(metrics.prestigeUpgradeCosts.Value()));
    if (price.refusal != Refusal::None) return price;
    if (!FeatureToggles::Instance().ENABLE_UPGRADE_PRESTIGE.Value()) return price.Refused(Refusal::NotAvailable);
    if (metrics.isMaxPrestige.Value()) return price.Refused(Refusal::AtTop);
    return price;
}

ActionResult PrestigeAction::Execute(const std::function<void()>& whenPaid) {
    ActionResult result = Query();
    // A refusal is reported by the wallet.
    if (!wallets.Pay(result, {GameEvent::EventType::MoneySpendingPrestigeUpgrade, std::string("prestige"),
                              chain.pcId}))
        return result;
    // Must come before the reset is started, so that the callback still finds the chain as it was.
    if (whenPaid) whenPaid();
    // The reset is a task that isn't awaited here, so a successful result means paid and started,
    // not that the reset has finished.
    engine::Forget(chain.onConfirmPrestigeUpdate(true), "PrestigeAction.Execute");
    return result;
}

}  // namespace game
