/*
 * Charges for a slot's barrier and puts the slot into its removal countdown. Query picks the price
 * by currency from the slot's model, and Execute changes the model and the build mode only after
 * the payment.
 */
#include "chain/BuildTypes.h"
#include "chain/actions/RemoveBarrierAction.h"

#include <string>

#include "chain/GenericFarm.h"
#include "chain/actions/EntityWallets.h"

namespace game {

RemoveBarrierAction::RemoveBarrierAction(GenericFarm& slot, Currency currency)
    : slot(slot), currency(currency), wallets(EntityWallets(currency, slot.pcId)) {}

ActionResult RemoveBarrierAction::Query() const {
    if (!slot.entityModel) return ActionResult::Unavailable(currency);
    const GenericFarmModel& m = slot.genericFarmModel();
    return wallets.Ask(currency == Currency::Supercash
                           ? ActionResult::Whole(Currency::Supercash, m.barrierCostsSuperCash.Value())
                           : ActionResult::Cash(m.barrierCosts.Value()));
}

ActionResult RemoveBarrierAction::Execute() {
    ActionResult result = Query();
    // Without a model there is no countdown to start, so the Unavailable result goes back before
    // the wallet is involved.
    if (!slot.entityModel) return result;
    // The cash spending names the chain and the slot; the bottle cap one carries a label ending in
    // the slot's kind and number instead.
    const Spending spending =
        currency == Currency::Supercash
            ? Spending{GameEvent::EventType::SupercashSpendingRemoveBarrier,
                       std::string("RemoveBarrierWithSuperCash") + slot.KindAndNumber(), std::nullopt, nullptr}
            : Spending{GameEvent::EventType::MoneySpendingRemoveBarrier, {}, slot.pcId, &slot};
    if (!wallets.Pay(result, spending)) return result;
    GenericFarmModel& m = slot.genericFarmModel();
    // Set before the mode changes, so the slot enters BarrierInRemovement with the full time
    // already on the ticker.
    m.barrierTimeTicker->SetValue(m.originalBarrierTime);
    slot.SetBuildMode(BuildTypes::BuildMode::BarrierInRemovement);
    return result;
}

}  // namespace game
