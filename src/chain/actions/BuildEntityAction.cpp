/*
 * Prices the next floor or cave of a slot, takes the payment and starts the construction. Execute
 * runs Query afresh, so the price and the balance are those of the moment of purchase, not of an
 * earlier display. The slot is touched only once the payment has gone through or none was due.
 */
#include "chain/BuildTypes.h"
#include "chain/actions/BuildEntityAction.h"

#include "chain/GenericFarm.h"
#include "chain/actions/EntityWallets.h"

namespace game {

using Refusal = ActionResult::Refusal;

BuildEntityAction::BuildEntityAction(GenericFarm& slot, Currency currency)
    : slot(slot), currency(currency), wallets(EntityWallets(currency, slot.pcId)) {}

ActionResult BuildEntityAction::Query() const {
    const bool withCaps = currency == Currency::Supercash;
    if (!slot.entityModel) return ActionResult::Unavailable(currency);
    const GenericFarmModel& m = slot.genericFarmModel();
    if (withCaps) {
        return wallets.Ask(ActionResult::Whole(Currency::Supercash, m.nextEntityCostsSuperCash.Value()));
    }
    // Slot number 0 costs nothing in cash and the wallet isn't asked; in bottle caps the same slot
    // has already returned its normal price above.
    if (slot.GetEntityNumber() == 0) return ActionResult::Cash(GigaNumber());
    return wallets.Ask(ActionResult::Cash(m.nextEntityCosts.Value()));
}

ActionResult BuildEntityAction::Execute() {
    ActionResult result = Query();
    // Ok() matters here: slot 0 without a model is Unavailable, and without this test it would
    // count as free and be built.
    const bool free = result.Ok() && currency == Currency::Cash && slot.GetEntityNumber() == 0;
    if (!free) {
        const Spending spending =
            currency == Currency::Cash
                ? Spending{GameEvent::EventType::MoneySpendingCreateNewProducingEntity, {}, slot.pcId, &slot}
                : Spending{GameEvent::EventType::SupercashSpendingNextEntity, slot.KindAndNumber(), std::nullopt,
                           nullptr};
        if (!wallets.Pay(result, spending)) return result;
    }
    slot.SetBuildMode(BuildTypes::BuildMode::BuildupBasic);
    slot.TriggerAddNextEntity();
    return result;
}

}  // namespace game
