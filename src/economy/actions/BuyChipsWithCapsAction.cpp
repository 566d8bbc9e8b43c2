/*
 * Exchanges bottle caps for chips: Query prices the purchase against the caps wallet, and Execute
 * repeats that query, pays, and credits the chips last, so a failed payment leaves the chip wallet
 * untouched.
 */
#include "economy/actions/BuyChipsWithCapsAction.h"

#include <string>

#include "economy/wallets/ChipsCounter.h"

namespace game {

BuyChipsWithCapsAction::BuyChipsWithCapsAction(SupercashCounter* supercash, ChipsCounter* chips, int64_t priceInCaps,
                                               int64_t chipsAmount, std::optional<PcId> chainOnScreen)
    : chips(chips), priceInCaps(priceInCaps), chipsAmount(chipsAmount), chainOnScreen(std::move(chainOnScreen)) {
    wallets.supercash = supercash;
}

ActionResult BuyChipsWithCapsAction::Query() const {
    // Without a chip wallet the caps would be spent for nothing.
    const ActionResult price = ActionResult::Whole(Currency::Supercash, priceInCaps);
    if (!chips) return price.Refused(ActionResult::Refusal::NotAvailable);
    return wallets.Ask(price);
}

ActionResult BuyChipsWithCapsAction::Execute() {
    ActionResult result = Query();
    // The label carries the amount bought, not the price: 50 chips give "Chips50".
    const Spending spending{GameEvent::EventType::SupercashSpendingChipItem, std::string("Chips") + std::to_string(chipsAmount)};
    if (!wallets.Pay(result, spending)) return result;
    // Reached only after Pay returned true, which must not happen for the refusal Query gives when
    // chips is null.
    chips->ObtainChips(GameEvent::EventType::ChipsPurchaseBottleCaps, chipsAmount, chainOnScreen);
    return result;
}

}  // namespace game
