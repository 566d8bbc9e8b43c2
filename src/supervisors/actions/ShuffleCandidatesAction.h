#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class HireSupervisorControl;

// The hire dialog's shuffle: its price in bottle caps (SupercashSpendingResetHireManager, item
// "ResetManagers"), then both candidates rolled again.
class ShuffleCandidatesAction {
public:
    ShuffleCandidatesAction(HireSupervisorControl& hireControl, SupercashCounter* supercash);

    ActionResult Query() const;
    // On a refusal neither candidate changes; a shortage has been raised by the bottle-cap wallet.
    ActionResult Execute();

private:
    HireSupervisorControl& hireControl;
    Wallets wallets;
};

}  // namespace game
