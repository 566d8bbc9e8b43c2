#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"
#include "core/values/GigaNumber.h"

namespace game {

// The currency a spend is paid in, one per wallet.
enum class Currency : int32_t { Cash = 0, Supercash = 1, Chips = 2 };

// What an action answers before and after it runs: yes, or no with the reason, and the cost with
// its currency either way (a refusal for being too poor still names the price).
struct ActionResult {
    // CannotSubtract: the balance is so large (at the top of the number range) that taking the
    // price would leave it as it was; such a spend would be free, so it is refused.
    enum class Refusal : int32_t { None = 0, TooPoor = 1, NotAvailable = 2, AtTop = 3, CannotSubtract = 4 };

    Refusal refusal = Refusal::NotAvailable;
    GigaNumber cost;
    Currency currency = Currency::Cash;
    // The exact whole amount for bottle caps and chips, whose wallets count in whole units.
    int64_t wholeCost = 0;

    bool Ok() const { return refusal == Refusal::None; }

    static ActionResult Unavailable(Currency currency) { return {Refusal::NotAvailable, GigaNumber(), currency, 0}; }
    static ActionResult Cash(const GigaNumber& amount) { return {Refusal::None, amount, Currency::Cash, 0}; }
    static ActionResult Whole(Currency currency, int64_t amount) {
        return {Refusal::None, GigaNumber(amount), currency, amount};
    }
    ActionResult Refused(Refusal reason) const {
        ActionResult r = *this;
        r.refusal = reason;
        return r;
    }
    bool operator==(const ActionResult&) const = default;
};

template <>
struct EnumNames<Currency> {
    using E = Currency;
    static constexpr EnumEntry<E> entries[] = {
        {E::Cash, "Cash"},
        {E::Supercash, "Supercash"},
        {E::Chips, "Chips"},
    };
};

template <>
struct EnumNames<ActionResult::Refusal> {
    using E = ActionResult::Refusal;
    static constexpr EnumEntry<E> entries[] = {
        {E::None, "None"},
        {E::TooPoor, "TooPoor"},
        {E::NotAvailable, "NotAvailable"},
        {E::AtTop, "AtTop"},
        {E::CannotSubtract, "CannotSubtract"},
    };
};

}  // namespace game
