#pragma once

#include <functional>

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class GenericProductionChain;

// Raises a chain's prestige for its world's cash, which resets the chain. Refused while the
// prestige is switched off and at the top level. Too poor is told first, so a button that reads
// the answer follows the cash alone.
class PrestigeAction {
public:
    explicit PrestigeAction(GenericProductionChain& chain);

    ActionResult Query() const;
    // whenPaid runs between the payment and the reset (the dialog closes before the chain goes).
    ActionResult Execute(const std::function<void()>& whenPaid = {});

private:
    GenericProductionChain& chain;
    Wallets wallets;
};

}  // namespace game
