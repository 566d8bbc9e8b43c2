#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/values/EnumType.h"
#include "core/values/ObservableType.h"
#include "core/values/Price.h"
#include "economy/items/ItemCardTypes.h"

namespace game {

// What the player can acquire, own, use or be rewarded with, as its card shows it. Every kind fills
// the fields in its own constructor; the base sets nothing.
class GenericItemModel {
public:
    // What the card's main button does.
    enum class ItemState : int32_t {
        Reference = 0,
        BuyableWithAd = 1,
        BuyableWithFiat = 2,
        BuyableWithBottleCaps = 3,
        BuyableWithCash = 4,
        Free = 5,
        Collected = 6,
        Active = 7,
        DailyReward = 8,
        SoldOut = 9,
    };

    // Marks an unlimited count.
    static constexpr int64_t CountInfinite = std::numeric_limits<int64_t>::max();

    virtual ~GenericItemModel() = default;
    GenericItemModel(const GenericItemModel&) = delete;
    GenericItemModel& operator=(const GenericItemModel&) = delete;

    // The state that the price's currency calls for; other currencies leave the state as it is.
    void SetBuyableStateByPrice(const Price& price);

    StringType name{""};
    // Only the stacking kinds (boosts, instant cash) hold a count.
    std::unique_ptr<LongNumber> count;
    std::optional<Price> price;
    EnumType<ItemState> itemState{ItemState::Reference};
    ItemCardTypes::ItemCardType itemType = ItemCardTypes::ItemCardType::Other;
    ItemCardTypes::PackageSize packageSize = ItemCardTypes::PackageSize::M;
    // Ribbon or corner text; empty for none.
    std::string highlightText;
    // The slot size the catalogue gives the package.
    int32_t slotSize = 0;

protected:
    GenericItemModel() = default;
};

template <>
struct EnumNames<GenericItemModel::ItemState> {
    using E = GenericItemModel::ItemState;
    static constexpr EnumEntry<E> entries[] = {
        {E::Reference, "Reference"}, {E::BuyableWithAd, "BuyableWithAd"},
        {E::BuyableWithFiat, "BuyableWithFiat"}, {E::BuyableWithBottleCaps, "BuyableWithBottleCaps"},
        {E::BuyableWithCash, "BuyableWithCash"}, {E::Free, "Free"}, {E::Collected, "Collected"},
        {E::Active, "Active"}, {E::DailyReward, "DailyReward"}, {E::SoldOut, "SoldOut"},
    };
};

}  // namespace game
