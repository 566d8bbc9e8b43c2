/*
 * Sells one beach level for Supercash: Query prices it and refuses when no level can be bought,
 * Execute pays and then updates the level and the two values derived from it.
 */
#include "entities/actions/RaiseBeachAction.h"

#include <limits>
#include <string>

#include "chain/actions/EntityWallets.h"
#include "entities/beach/BeachManager.h"

namespace game {

RaiseBeachAction::RaiseBeachAction(BeachManager& beach)
    : beach(beach), wallets(EntityWallets(Currency::Supercash, beach.pcId)) {}

ActionResult RaiseBeachAction::Query() const {
    const ActionResult price = ActionResult::Whole(Currency::Supercash, beach.upgradeCosts.Value());
    // The level exists only once the beach has loaded.
    if (!beach.level) return price.Refused(ActionResult::Refusal::NotAvailable);
    // The saved level stops one below the largest int, so that the next level stays representable.
    if (beach.level->Value() >= std::numeric_limits<int32_t>::max() - 1)
        return price.Refused(ActionResult::Refusal::AtTop);
    return wallets.Ask(price);
}

ActionResult RaiseBeachAction::Execute() {
    ActionResult result = Query();
    if (!wallets.Pay(result, {GameEvent::EventType::SupercashSpendingBeachUpgrade, std::string("beachUpgrade")}))
        return result;
    // The level goes first because price and factor are computed from it: going from 1 to 2 moves
    // the price from 50 to 100 and the factor from 2.5 to 3.
    beach.level->SetValue(beach.level->Value() + 1);
    beach.upgradeCosts.SetValue(BeachManager::getUpgradeCosts(beach.level->Value()));
    beach.beachFactor.SetValue(BeachManager::getBeachFactor(beach.level->Value()));
    return result;
}

}  // namespace game
