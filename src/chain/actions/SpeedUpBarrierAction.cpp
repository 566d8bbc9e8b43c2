/*
 * Sells the instant end of a slot's barrier wait for supercash: Query prices it from the slot's
 * parameters, and Execute pays that price and then moves the slot on to BarrierCompleted.
 */
#include "chain/BuildTypes.h"
#include "chain/actions/SpeedUpBarrierAction.h"

#include <string>

#include "chain/GenericFarm.h"
#include "chain/actions/EntityWallets.h"

namespace game {

SpeedUpBarrierAction::SpeedUpBarrierAction(GenericFarm& slot)
    : slot(slot), wallets(EntityWallets(Currency::Supercash, slot.pcId)) {}

ActionResult SpeedUpBarrierAction::Query() const {
    if (!slot.entityModel) return ActionResult::Unavailable(Currency::Supercash);
    return wallets.Ask(
        ActionResult::Whole(Currency::Supercash, slot.genericFarmModel().barrierSuperCashForTimeReduction.Value()));
}

ActionResult SpeedUpBarrierAction::Execute() {
    ActionResult result = Query();
    // Without a model the result is already Unavailable and goes back before any payment is tried.
    if (!slot.entityModel) return result;
    const Spending spending{GameEvent::EventType::SupercashSpendingReduceBarrierTime,
                            std::string("BarrierSuperCashForTimeReduction") + slot.KindAndNumber(), std::nullopt,
                            nullptr};
    // The mode changes only after Pay succeeds.
    if (!wallets.Pay(result, spending)) return result;
    slot.SetBuildMode(BuildTypes::BuildMode::BarrierCompleted);
    return result;
}

}  // namespace game
