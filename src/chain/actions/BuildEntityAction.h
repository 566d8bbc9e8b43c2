#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class GenericFarm;

// Builds the floor or cave of a slot, for cash or for bottle caps. The first slot of a chain
// builds for cash at no charge.
class BuildEntityAction {
public:
    BuildEntityAction(GenericFarm& slot, Currency currency);

    ActionResult Query() const;
    ActionResult Execute();

private:
    GenericFarm& slot;
    Currency currency;
    Wallets wallets;
};

}  // namespace game
