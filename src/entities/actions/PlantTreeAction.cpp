/*
 * Offers the next tree at its cash or Supercash price, depending on the currency fixed at
 * construction. Execute repeats the query, pays, and then starts the growth through the handler.
 */
#include "entities/actions/PlantTreeAction.h"

#include "chain/actions/EntityWallets.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/farm/TreeHandler.h"

namespace game {

PlantTreeAction::PlantTreeAction(TreeHandler& trees, Currency currency)
    : trees(trees), currency(currency), wallets(EntityWallets(currency, trees.farm.pcId)) {}

ActionResult PlantTreeAction::Query() const {
    const ActionResult price = currency == Currency::Supercash
                                   ? ActionResult::Whole(Currency::Supercash, trees.nextTreePriceBottleCaps.Value())
                                   : ActionResult::Cash(trees.nextTreePrice.Value());
    // The tree limit is checked before the wallets are asked, and the refusal still carries the
    // price.
    if (trees.treeNumber.Value() >= TreeHandler::MAX_TREES) return price.Refused(ActionResult::Refusal::AtTop);
    return wallets.Ask(price);
}

ActionResult PlantTreeAction::Execute() {
    ActionResult result = Query();
    // Only the cash spending names the chain.
    const Spending spending =
        currency == Currency::Supercash
            ? Spending{GameEvent::EventType::SupercashSpendingNewTree, trees.ItemText()}
            : Spending{GameEvent::EventType::MoneySpendingNewTree, trees.ItemText(), trees.farm.pcId};
    if (!wallets.Pay(result, spending)) return result;
    // The growing time is looked up by the current tree count and set before the state turns to
    // Growing; without a ticker this step is skipped.
    if (trees.growingTimeTicker) trees.growingTimeTicker->SetValue(trees.GetGrowingTime(trees.treeNumber.Value()));
    trees.handleTrees(TreeHandler::TreeState::Growing);
    return result;
}

}  // namespace game
