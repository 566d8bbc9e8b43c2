#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class TreeHandler;

// Grows a floor's growing tree at once, for bottle caps.
class GrowTreeAction {
public:
    explicit GrowTreeAction(TreeHandler& trees);

    ActionResult Query() const;
    ActionResult Execute();

private:
    TreeHandler& trees;
    Wallets wallets;
};

}  // namespace game
