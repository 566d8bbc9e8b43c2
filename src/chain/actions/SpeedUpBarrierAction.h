#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class GenericFarm;

// Ends a running barrier removal at once, for bottle caps.
class SpeedUpBarrierAction {
public:
    explicit SpeedUpBarrierAction(GenericFarm& slot);

    ActionResult Query() const;
    ActionResult Execute();

private:
    GenericFarm& slot;
    Wallets wallets;
};

}  // namespace game
