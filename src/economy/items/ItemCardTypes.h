#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The kinds of item card that the item models name, apart from the card view.
class ItemCardTypes {
public:
    // Which picture family the card shows.
    enum class ItemCardType : int32_t {
        Other = 0,
        BottleCapsItem = 1,
        InstantCashItem = 2,
        BoostItem = 3,
        ChipItem = 4,
        BoostManagerItem = 5,
        VipItem = 6,
    };
    // The package's relative size; picks the picture within its family.
    enum class PackageSize : int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4, XXL = 5 };
};

template <>
struct EnumNames<ItemCardTypes::ItemCardType> {
    using E = ItemCardTypes::ItemCardType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Other, "Other"},       {E::BottleCapsItem, "BottleCapsItem"},     {E::InstantCashItem, "InstantCashItem"},
        {E::BoostItem, "BoostItem"}, {E::ChipItem, "ChipItem"}, {E::BoostManagerItem, "BoostManagerItem"},
        {E::VipItem, "VipItem"},
    };
};

template <>
struct EnumNames<ItemCardTypes::PackageSize> {
    using E = ItemCardTypes::PackageSize;
    static constexpr EnumEntry<E> entries[] = {
        {E::XS, "XS"}, {E::S, "S"}, {E::M, "M"}, {E::L, "L"}, {E::XL, "XL"}, {E::XXL, "XXL"},
    };
};

}  // namespace game
