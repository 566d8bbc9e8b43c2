#pragma once

#include "economy/actions/Action.h"
#include "economy/wallets/Wallets.h"

namespace game {

class ProductiveEntityControl;

// Raises an entity by the step of its chosen upgrade factor (1, 10, 50 or max) for cash, cut to the
// levels left, and pays out the level rewards in bottle caps and chips. The dialog shows the top level
// itself; there the upgrade costs nothing and moves nothing.
class UpgradeEntityAction {
public:
    explicit UpgradeEntityAction(ProductiveEntityControl& entity);

    ActionResult Query() const;
    ActionResult Execute();

private:
    ProductiveEntityControl& entity;
    Wallets wallets;
};

}  // namespace game
