#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class BeachManager;

// Raises a chain's beach by one level for bottle caps.
class RaiseBeachAction {
public:
    explicit RaiseBeachAction(BeachManager& beach);

    ActionResult Query() const;
    ActionResult Execute();

private:
    BeachManager& beach;
    Wallets wallets;
};

}  // namespace game
