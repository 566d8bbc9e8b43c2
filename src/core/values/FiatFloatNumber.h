#pragma once

#include <cstdint>
#include <string>

#include "core/values/EnumNames.h"
#include "core/values/ObservableType.h"

namespace game {

// An amount of real money in a currency, as shown in shop prices.
class FiatFloatNumber : public ObservableType<float> {
public:
    enum class Currency : int32_t {
        Euro = 0,
        USDollar = 1,
        AustralianDollar = 2,
        CanadianDollar = 3,
        PoundSterling = 4,
        SwissFranc = 5,
        RussianRuble = 6,
    };

    // A currency outside the known ones is kept, with an empty abbreviation.
    FiatFloatNumber(float amount, Currency currency);

    // The abbreviation followed directly by the amount with at most 2 decimals (€4.99, CHF12.5).
    std::string ToString() const override;

    // The currency's enumerator name ("Euro", "USDollar", ...).
    std::string CurrencyValue() const;
    // The currency is fixed by the constructor; writers that set every property change nothing here.
    void SetCurrencyValue(const std::string&) {}

    Currency currency;
    std::string currencyAbbreviation;
};

template <>
struct EnumNames<FiatFloatNumber::Currency> {
    using C = FiatFloatNumber::Currency;
    static constexpr EnumEntry<C> entries[] = {
        {C::Euro, "Euro"},
        {C::USDollar, "USDollar"},
        {C::AustralianDollar, "AustralianDollar"},
        {C::CanadianDollar, "CanadianDollar"},
        {C::PoundSterling, "PoundSterling"},
        {C::SwissFranc, "SwissFranc"},
        {C::RussianRuble, "RussianRuble"},
    };
};

}  // namespace game
