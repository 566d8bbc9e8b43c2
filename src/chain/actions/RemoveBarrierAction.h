#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class GenericFarm;

// Starts the removal of a slot's barrier, for cash or for bottle caps: the countdown runs from the
// full barrier time.
class RemoveBarrierAction {
public:
    RemoveBarrierAction(GenericFarm& slot, Currency currency);

    ActionResult Query() const;
    ActionResult Execute();

private:
    GenericFarm& slot;
    Currency currency;
    Wallets wallets;
};

}  // namespace game
