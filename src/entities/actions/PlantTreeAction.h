#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class TreeHandler;

// Plants a floor's next tree, for cash or for bottle caps; it then grows for its slot's time.
class PlantTreeAction {
public:
    PlantTreeAction(TreeHandler& trees, Currency currency);

    ActionResult Query() const;
    ActionResult Execute();

private:
    TreeHandler& trees;
    Currency currency;
    Wallets wallets;
};

}  // namespace game
