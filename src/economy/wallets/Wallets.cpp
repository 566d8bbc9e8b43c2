/*
 * Sends a price to the wallet of its currency: cash compares and spends the price's cost, the
 * other two its wholeCost. Ask only reads the wallets, while Pay takes the result of such a
 * question and moves the balance through TrySpend.
 */
#include "economy/wallets/Wallets.h"

#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"

namespace game {

bool Wallets::Has(Currency currency) const {
    switch (currency) {
        case Currency::Cash:
            return cash != nullptr;
        case Currency::Supercash:
            return supercash != nullptr;
        case Currency::Chips:
            return chips != nullptr;
    }
    return false;
}

ActionResult Wallets::Afford(const ActionResult& price) const {
    bool covered = false;
    switch (price.currency) {
        case Currency::Cash:
            covered = cash && cash->Covers(price.cost);
            // Asked only once the amount is covered, so a price above the balance is reported as
            // TooPoor and the wallet pointer is known to be set.
            if (covered && !cash->CanSubtract(price.cost)) return price.Refused(ActionResult::Refusal::CannotSubtract);
            break;
        case Currency::Supercash:
            covered = supercash && supercash->Covers(price.wholeCost);
            break;
        case Currency::Chips:
            covered = chips && chips->Covers(price.wholeCost);
            break;
    }
    return covered ? price : price.Refused(ActionResult::Refusal::TooPoor);
}

bool Wallets::TrySpend(const ActionResult& price, const Spending& s) const {
    switch (price.currency) {
        case Currency::Cash:
            return cash && cash->Spend(s.eventType, price.cost, s.item, s.pcId, s.producingEntity);
        case Currency::Supercash:
            return supercash && supercash->SpendSupercash(s.eventType, price.wholeCost, s.item);
        case Currency::Chips:
            return chips && chips->SpendChips(s.eventType, price.wholeCost, s.item, s.pcId);
    }
    return false;
}

ActionResult Wallets::Ask(const ActionResult& price) const {
    // Has comes first because Afford alone would report a missing wallet as TooPoor.
    return Has(price.currency) ? Afford(price) : price.Refused(ActionResult::Refusal::NotAvailable);
}

bool Wallets::Pay(ActionResult& result, const Spending& spending) const {
    using Refusal = ActionResult::Refusal;
    if (result.refusal == Refusal::NotAvailable || result.refusal == Refusal::AtTop) return false;
    if (TrySpend(result, spending)) return true;
    // Only a result that was still Ok is rewritten, for instance when the balance fell between the
    // question and the payment. A result that came in as TooPoor keeps that reason.
    if (result.Ok()) result.refusal = Refusal::NotAvailable;
    return false;
}

}  // namespace game
