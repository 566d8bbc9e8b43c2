#include "chain/actions/BoostIncomeAction.h"

#include <string>

#include "chain/GenericProductionChain.h"
#include "chain/actions/EntityWallets.h"

namespace game {

BoostIncomeAction::BoostIncomeAction(GenericProductionChain& chain)
    : chain(chain), wallets(EntityWallets(Currency::Supercash, chain.pcId)) {}

ActionResult BoostIncomeAction::Query() const {
    return wallets.Ask(ActionResult::Whole(Currency::Supercash, BOTTLECAPS_PRICE));
}

ActionResult BoostIncomeAction::Execute() {
    ActionResult result = Query();
    // A refusal raises the shortage on the wallet; nothing else is said here.
    if (!wallets.Pay(result, {GameEvent::EventType::SupercashSpendingIncomeBoost, std::string("income_boost")}))
        return result;
    chain.onActivateBoost(true);
    return result;
}

}  // namespace game
