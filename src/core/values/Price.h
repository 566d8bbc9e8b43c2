#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/values/EnumNames.h"
#include "core/values/GigaNumber.h"

namespace game {

// What something costs: a currency and an amount. It tells how it reads on buttons and whether the
// player can afford it now; the wallets take the money.
class Price {
public:
    enum class CurrencyType : int32_t {
        Fiat = 0,
        BottleCaps = 1,
        Cash = 2,
        Free = 3,
        OwnProperty = 4,
        Ad = 5,
        SoldOut = 6
    };

    // Whole amounts pass through a 32-bit float, so amounts above 2^24 keep only the float's precision.
    Price(CurrencyType currencyType, int64_t amount)
        : currencyType(currencyType), value(ThroughFloat(amount)) {}
    Price(CurrencyType currencyType, const GigaNumber& amount) : currencyType(currencyType), value(amount) {}

    // The shared prices of everything free, already owned or sold out.
    static const Price& FreePrice() {
        static const Price free(CurrencyType::Free, int64_t{0});
        return free;
    }
    static const Price& OwnPropertyPrice() {
        static const Price own(CurrencyType::OwnProperty, int64_t{0});
        return own;
    }
    static const Price& SoldOutPrice() {
        static const Price soldOut(CurrencyType::SoldOut, int64_t{0});
        return soldOut;
    }

    void SetPrice(int64_t amount) { value = ThroughFloat(amount); }
    void SetPrice(const GigaNumber& amount) { value = amount; }
    void SetCurrency(CurrencyType type) { currencyType = type; }
    Price GetCopy() const { return Price(currencyType, value); }

    // The amount alone, as price buttons show it.
    std::string ToValueString() const;
    // The amount with its currency, as descriptions show it.
    std::string ToString() const;
    // Bottle caps against the bottle-cap balance, cash against the current world's cash; every other
    // kind is always possible (the callers decide from the kind what the button does).
    bool CheckIfAcquisitionIsPossible() const;
    // The same rules against given balances (the check above reads them from the game).
    bool CheckIfAcquisitionIsPossible(int64_t bottleCaps, const GigaNumber* cash) const;

    // The balances the check reads. The wallets and the world on screen live above core, so the game
    // installs where they are; without a source there are no caps and no cash (no shown world).
    struct Balances {
        int64_t bottleCaps = 0;
        std::optional<GigaNumber> cash;
    };
    static void SetBalanceSource(std::function<Balances()> source);

    CurrencyType currencyType;
    GigaNumber value;

private:
    static GigaNumber ThroughFloat(int64_t amount) { return GigaNumber(static_cast<float>(amount)); }
};

template <>
struct EnumNames<Price::CurrencyType> {
    using E = Price::CurrencyType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Fiat, "Fiat"},       {E::BottleCaps, "BottleCaps"},   {E::Cash, "Cash"},
        {E::Free, "Free"},       {E::OwnProperty, "OwnProperty"}, {E::Ad, "Ad"},
        {E::SoldOut, "SoldOut"},
    };
};

}  // namespace game
