/*
 * Settles the price of an idle cash collect and then emits the mode on the dialog's trigger. The
 * trigger is held by reference and must outlive the action.
 */
#include "chain/actions/CollectIdleCashAction.h"

#include <string>

namespace game {

CollectIdleCashAction::CollectIdleCashAction(SupercashCounter* supercash, engine::rx::Subject<CollectMode>& trigger,
                                             CollectMode mode)
    : trigger(trigger), mode(mode) {
    wallets.supercash = supercash;
}

ActionResult CollectIdleCashAction::Query() const {
    // The other modes cost zero and never consult the wallet, so they succeed whatever the bottle
    // cap balance.
    if (mode != CollectMode::WithBottlecaps) return ActionResult::Cash(GigaNumber());
    return wallets.Ask(ActionResult::Whole(Currency::Supercash, BOTTLECAPS_PRICE));
}

ActionResult CollectIdleCashAction::Execute() {
    ActionResult result = Query();
    // A refusal leaves the dialog open; the wallet tells the player why.
    if (mode == CollectMode::WithBottlecaps &&
        !wallets.Pay(result, {GameEvent::EventType::SupercashSpendingCollectIdleCash, std::string("CollectIdleCash")}))
        return result;
    trigger.OnNext(mode);
    return result;
}

}  // namespace game
