/*
 * Prices the instant growth in Supercash and lets the wallets judge it in Query; Execute asks
 * again, pays and only then reports the tree as fully grown.
 */
#include "entities/actions/GrowTreeAction.h"

#include "chain/actions/EntityWallets.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/farm/TreeHandler.h"

namespace game {

GrowTreeAction::GrowTreeAction(TreeHandler& trees)
    : trees(trees), wallets(EntityWallets(Currency::Supercash, trees.farm.pcId)) {}

ActionResult GrowTreeAction::Query() const {
    return wallets.Ask(ActionResult::Whole(Currency::Supercash, trees.instantGrowPriceBottleCaps.Value()));
}

ActionResult GrowTreeAction::Execute() {
    ActionResult result = Query();
    // A payment that fails returns here, before the tree changes.
    if (!wallets.Pay(result, {GameEvent::EventType::SupercashSpendingTreeGrowth, trees.ItemText()})) return result;
    trees.onTreeIsFullyGrown();
    return result;
}

}  // namespace game
