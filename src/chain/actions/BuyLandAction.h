#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class GenericProductionChain;

// Buys a chain's land with its world's cash; the chain counts as bought from then on.
class BuyLandAction {
public:
    explicit BuyLandAction(GenericProductionChain& chain);

    ActionResult Query() const;
    ActionResult Execute();

private:
    GenericProductionChain& chain;
    Wallets wallets;
};

}  // namespace game
