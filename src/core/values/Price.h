#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"
#include "core/values/GigaNumber.h"

namespace game {

// What something costs: a currency and an amount.
// Still lacks: ToValueString and CheckIfAcquisitionIsPossible.
class Price {
public:
    enum class CurrencyType : int32_t { Fiat = 0, BottleCaps = 1, Cash = 2, Free = 3, OwnProperty = 4, Ad = 5, SoldOut = 6 };

    Price(CurrencyType currencyType, int64_t amount) : currencyType(currencyType), value(amount) {}
    Price(CurrencyType currencyType, const GigaNumber& amount) : currencyType(currencyType), value(amount) {}

    // The one price of everything that is sold out.
    static const Price& SoldOutPrice() {
        static const Price soldOut(CurrencyType::SoldOut, int64_t{0});
        return soldOut;
    }

    CurrencyType currencyType;
    GigaNumber value;
};

template <>
struct EnumNames<Price::CurrencyType> {
    using E = Price::CurrencyType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Fiat, "Fiat"}, {E::BottleCaps, "BottleCaps"}, {E::Cash, "Cash"},     {E::Free, "Free"},
        {E::OwnProperty, "OwnProperty"}, {E::Ad, "Ad"}, {E::SoldOut, "SoldOut"},
    };
};

}  // namespace game
