/*
 * Words a price for buttons and descriptions and decides whether balances cover it, each time by
 * switching on the currency kind. The affordability check without arguments fetches the balances
 * from an installed callback and passes them to the overload that compares, so both follow the
 * same rules.
 */
#include "core/values/Price.h"

#include <utility>

#include "core/values/Calculations.h"
#include "core/values/TextTranslation.h"

namespace game {

std::string Price::ToValueString() const {
    switch (currencyType) {
        case CurrencyType::Fiat:
            return "";
        case CurrencyType::BottleCaps:
            return Calculations::ToRoundedString(value.GetValue(), 0);
        case CurrencyType::Free:
            return TextTranslation::T("Free");
        case CurrencyType::Cash:
        case CurrencyType::OwnProperty:
        case CurrencyType::Ad:
        case CurrencyType::SoldOut:
            return value.ToString();
    }
    return "";
}

std::string Price::ToString() const {
    switch (currencyType) {
        case CurrencyType::BottleCaps:
            return TextTranslation::T("{0} bottle caps", {value.ToString()});
        case CurrencyType::Cash:
            return value.ToString() + " " + TextTranslation::T("cash");
        case CurrencyType::Free:
            return TextTranslation::T("Free");
        default:
            return "";
    }
}

bool Price::CheckIfAcquisitionIsPossible(int64_t bottleCaps, const GigaNumber* cash) const {
    switch (currencyType) {
        case CurrencyType::BottleCaps:
            // An equal balance is enough: 50 caps cover a price of 50.
            return value.GetValue() <= static_cast<double>(bottleCaps);
        case CurrencyType::Cash:
            // A null balance refuses every cash price, even one of zero.
            return cash != nullptr && *cash >= value;
        default:
            return true;
    }
}

namespace {

// The static inside the function is built on first use, so a source can be installed even during
// static initialisation.
std::function<Price::Balances()>& BalanceSource() {
    static std::function<Price::Balances()> source;
    return source;
}

}  // namespace

void Price::SetBalanceSource(std::function<Balances()> source) { BalanceSource() = std::move(source); }

bool Price::CheckIfAcquisitionIsPossible() const {
    const auto& source = BalanceSource();
    const Balances balances = source ? source() : Balances{};
    // The cash pointer refers into the local balances, so it is valid only for the length of this
    // call.
    return CheckIfAcquisitionIsPossible(balances.bottleCaps, balances.cash ? &*balances.cash : nullptr);
}

}  // namespace game
