/*
 * Builds the shop text of a money amount from a currency sign chosen once at construction and the
 * current value, rounded on each call.
 */
#include "core/values/FiatFloatNumber.h"

#include "core/values/Calculations.h"

namespace game {

namespace {

std::string AbbreviationOf(FiatFloatNumber::Currency currency) {
    using C = FiatFloatNumber::Currency;
    switch (currency) {
        case C::Euro:
            return "€";
        case C::USDollar:
        case C::AustralianDollar:
        case C::CanadianDollar:
            return "$";
        case C::PoundSterling:
            return "£";
        case C::SwissFranc:
            return "CHF";
        case C::RussianRuble:
            return "₽";
    }
    // Reached for values without an enumerator, so ToString then shows the bare amount.
    return "";
}

}  // namespace

FiatFloatNumber::FiatFloatNumber(float amount, Currency currency)
    : ObservableType(amount), currency(currency), currencyAbbreviation(AbbreviationOf(currency)) {}

std::string FiatFloatNumber::ToString() const {
    // Rounding hides the float's widening error: 4.99f becomes about 4.98999977 as a double and
    // still prints as 4.99.
    return currencyAbbreviation + Calculations::ToRoundedString(static_cast<double>(Value()), 2);
}

std::string FiatFloatNumber::CurrencyValue() const {
    return EnumToString(currency);
}

}  // namespace game
