/*
 * Sells boosts and instant cash for bottle caps. Each constructor reduces the price to a whole
 * amount once, Query turns that amount into an answer from the wallets, and Execute asks again,
 * pays, and delivers only after Pay has succeeded.
 */
#include "economy/actions/BuyBoostWithCapsAction.h"

#include <cmath>

#include "economy/boosts/BoostItemManager.h"
#include "economy/wallets/MoneyCounter.h"

namespace game {

namespace action {
int64_t WholeCaps(const Price& price) {
    if (price.currencyType != Price::CurrencyType::BottleCaps) return -1;
    const double caps = std::trunc(price.value.GetValue());
    // A fraction is cut off before the range test, so 12.9 costs 12 and 0.7 becomes 0 and is
    // rejected. The upper bound has to come before the cast, since converting a double outside the
    // range of int64_t is undefined.
    if (!std::isfinite(caps) || caps < 1 || caps > static_cast<double>(INT64_MAX / 2)) return -1;
    return static_cast<int64_t>(caps);
}
}  // namespace action

BuyBoostWithCapsAction::BuyBoostWithCapsAction(SupercashCounter* supercash, const Price& price,
                                               BoostItemTinyModel boost, std::string name, bool direct)
    : priceInCaps(action::WholeCaps(price)), record(std::move(boost)), itemName(std::move(name)), useDirectly(direct) {
    wallets.supercash = supercash;
}

ActionResult BuyBoostWithCapsAction::Query() const {
    if (priceInCaps < 1) return ActionResult::Unavailable(Currency::Supercash);
    return wallets.Ask(ActionResult::Whole(Currency::Supercash, priceInCaps));
}

ActionResult BuyBoostWithCapsAction::Execute() {
    ActionResult result = Query();
    // A failed payment returns here with the result, before any item is stored.
    if (!wallets.Pay(result, Spending{GameEvent::EventType::SupercashSpendingBoostItem, itemName})) return result;
    BoostItemManager::StoreBoughtItem(record, useDirectly);
    return result;
}

BuyInstantCashWithCapsAction::BuyInstantCashWithCapsAction(SupercashCounter* supercash, MoneyCounter* cash,
                                                           const Price& price, int64_t duration, GigaNumber amount)
    : cashWallet(cash), priceInCaps(action::WholeCaps(price)), durationSeconds(duration), instantCash(amount) {
    wallets.supercash = supercash;
}

ActionResult BuyInstantCashWithCapsAction::Query() const {
    // Without the world's wallet the caps would be spent for nothing.
    if (priceInCaps < 1) return ActionResult::Unavailable(Currency::Supercash);
    const ActionResult price = ActionResult::Whole(Currency::Supercash, priceInCaps);
    // Refused copies the answer, so the price can still be shown, whereas an unusable price above
    // gives a cost of zero.
    if (!cashWallet) return price.Refused(ActionResult::Refusal::NotAvailable);
    return wallets.Ask(price);
}

ActionResult BuyInstantCashWithCapsAction::Execute() {
    ActionResult result = Query();
    // Integer division drops part hours: 7200 s gives "InstantCash2h", 5400 s "InstantCash1h".
    const std::string label = "InstantCash" + std::to_string(durationSeconds / 3600) + "h";
    if (!wallets.Pay(result, Spending{GameEvent::EventType::SupercashSpendingInstantCashItem, label})) return result;
    // The pointer isn't tested again: Query refuses a null wallet, and this line relies on Pay
    // returning false for a refused result.
    cashWallet->ObtainMoney(GameEvent::EventType::ObtainMoneyInstantCash, instantCash, true);
    return result;
}

}  // namespace game
