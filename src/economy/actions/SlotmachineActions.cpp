/*
 * Takes the chips for a slot machine spin and credits what a spin won, as two separate actions.
 * Both put the amount into an ActionResult in Query, and Execute starts from that same answer, so
 * the check and the booking cannot disagree on the sum. The spin leaves the booking to
 * Wallets::Pay, while the win calls the wallet of its currency itself.
 */
#include "economy/actions/SlotmachineActions.h"

#include <string>
#include <utility>

#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"

namespace game {

using EventType = GameEvent::EventType;

SpinSlotmachineAction::SpinSlotmachineAction(ChipsCounter* chips, int64_t bet, std::optional<PcId> chainOnScreen)
    : bet(bet), chainOnScreen(std::move(chainOnScreen)) {
    wallets.chips = chips;
}

ActionResult SpinSlotmachineAction::Query() const {
    const ActionResult price = ActionResult::Whole(Currency::Chips, bet);
    // A bet of nothing would be a free spin.
    if (bet <= 0) return price.Refused(ActionResult::Refusal::NotAvailable);
    return wallets.Ask(price);
}

ActionResult SpinSlotmachineAction::Execute() {
    ActionResult result = Query();
    // Reached with a refused result too, since Ok() is not tested here: Pay has to leave the chips
    // alone in that case.
    wallets.Pay(result, Spending{EventType::ChipsSpendingOneArmedBandit, std::string("Spin"), chainOnScreen});
    return result;
}

GrantSlotmachineWinAction GrantSlotmachineWinAction::Cash(MoneyCounter* cash, const GigaNumber& amount,
                                                          std::optional<PcId> chainOnScreen) {
    GrantSlotmachineWinAction action;
    action.wallets.cash = cash;
    action.currency = Currency::Cash;
    action.amount = amount;
    action.chainOnScreen = std::move(chainOnScreen);
    return action;
}

GrantSlotmachineWinAction GrantSlotmachineWinAction::Whole(Wallets wallets, Currency currency, int64_t amount,
                                                           std::optional<PcId> chainOnScreen) {
    GrantSlotmachineWinAction action;
    action.wallets = wallets;
    action.currency = currency;
    action.amount = GigaNumber(amount);
    action.wholeAmount = amount;
    action.chainOnScreen = std::move(chainOnScreen);
    return action;
}

ActionResult GrantSlotmachineWinAction::Query() const {
    // Cash is judged by the GigaNumber and the other currencies by wholeAmount, so a win of 0
    // chips is refused even though the wallet is there.
    const bool whole = currency != Currency::Cash;
    ActionResult result = whole ? ActionResult::Whole(currency, wholeAmount) : ActionResult::Cash(amount);
    const bool something = whole ? wholeAmount > 0 : amount > GigaNumber();
    if (!wallets.Has(currency) || !something) return result.Refused(ActionResult::Refusal::NotAvailable);
    return result;
}

ActionResult GrantSlotmachineWinAction::Execute() {
    ActionResult result = Query();
    if (!result.Ok()) return result;
    // The wallet pointers are used without a test because Query has already refused a currency
    // whose wallet is missing. Bottle caps are credited without the chain on screen.
    switch (currency) {
        case Currency::Cash:
            wallets.cash->ObtainMoney(EventType::ObtainMoneySlotmachine, amount, chainOnScreen);
            break;
        case Currency::Chips:
            wallets.chips->ObtainChips(EventType::ObtainChipsSlotmachine, result.wholeCost, chainOnScreen);
            break;
        case Currency::Supercash:
            wallets.supercash->ObtainSupercashReward(EventType::ObtainSupercashSlotmachine, result.wholeCost);
            break;
    }
    return result;
}

}  // namespace game
