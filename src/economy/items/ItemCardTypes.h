/*
 * Defines the shared vocabulary of item cards: the enumerations that item models and controls set,
 * and name tables for four of them. ItemCard::LookOf turns most of these values into pictures,
 * badges and button looks. The numbers matter where code calculates with them, as with
 * PackageSize, and the names matter where a value is written as text, as with the card type in
 * InstantCashItemTinyModel.
 */
#pragma once

#include <cstdint>

#include "core/values/EnumNames.h"

namespace game {

// The kinds of item card that the item models name, apart from the card view.
class ItemCardTypes {
public:
    // Which picture family the card shows.
    enum class ItemCardType : int32_t {
        // The type a card has until its control sets one.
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

    // The card's decorations and its main button's look, as the item controls set them.
    enum class RibbonStyle : int32_t { Hidden = 0, ActiveRed = 10, ActiveGreen = 20, ActiveYellow = 30 };
    // The numbers are identifiers, not the variant shown: Active21 is 20 here, and LookOf maps it
    // to variant 21.
    enum class StripsStyle : int32_t { Hidden = 0, Active5 = 10, Active21 = 20, Active28 = 30, Active100 = 40 };
    enum class FreeItemStyle : int32_t { Hidden = 0, ActiveCoin = 10, ActiveChip = 20, ActiveCap = 30, ActiveVip = 999 };
    // Each value joins a colour with a state; LookOf draws the inactive ones at half alpha.
    enum class NotificationCornerStyle : int32_t {
        Hidden = 0,
        ActiveGreen = 10,
        InactiveGreen = 11,
        ActiveGrey = 20,
        InactiveGrey = 21,
    };
    // Picks the main button's icon and colour. A new value needs its own case in LookOf, or the
    // button keeps its former look.
    enum class ButtonType : int32_t {
        Free = 0,
        PayWithCash = 1,
        PayWithCaps = 2,
        PayWithFiat = 3,
        PayWithAd = 4,
        PayWithVIP = 5,
        SoldOut = 6,
    };
    // LookOf reads only PREMIUM_GREEN from these, to make the dashes green.
    enum class BackgroundColors : int32_t {
        BLUE = 0,
        PREMIUM_RED = 1,
        PREMIUM_BLUE = 2,
        PREMIUM_BLACK = 3,
        PREMIUM_GREEN = 4,
        PREMIUM_PLAIN_YELLOW = 5,
        PREMIUM_PLAIN_LIGHT_BLUE = 6,
        PREMIUM_PLAIN_RED = 7,
    };
};

// The card type's names end up in JSON under "cash_type", so changing a text here makes records
// saved with the old one unreadable. A new enumerator needs a row as well.
template <>
struct EnumNames<ItemCardTypes::ItemCardType> {
    using E = ItemCardTypes::ItemCardType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Other, "Other"},       {E::BottleCapsItem, "BottleCapsItem"},     {E::InstantCashItem, "InstantCashItem"},
        {E::BoostItem, "BoostItem"}, {E::ChipItem, "ChipItem"}, {E::BoostManagerItem, "BoostManagerItem"},
        {E::VipItem, "VipItem"},
    };
};

// Only the texts are free to change: PictureIndex divides the size's number by 5, so the values
// must run evenly from 0 for XS to 5 for XXL.
template <>
struct EnumNames<ItemCardTypes::PackageSize> {
    using E = ItemCardTypes::PackageSize;
    static constexpr EnumEntry<E> entries[] = {
        {E::XS, "XS"}, {E::S, "S"}, {E::M, "M"}, {E::L, "L"}, {E::XL, "XL"}, {E::XXL, "XXL"},
    };
};

template <>
struct EnumNames<ItemCardTypes::ButtonType> {
    using E = ItemCardTypes::ButtonType;
    static constexpr EnumEntry<E> entries[] = {
        {E::Free, "Free"},         {E::PayWithCash, "PayWithCash"}, {E::PayWithCaps, "PayWithCaps"},
        {E::PayWithFiat, "PayWithFiat"}, {E::PayWithAd, "PayWithAd"}, {E::PayWithVIP, "PayWithVIP"},
        {E::SoldOut, "SoldOut"},
    };
};

// The ribbon, strips, free-item and corner styles have no such table in this header.
template <>
struct EnumNames<ItemCardTypes::BackgroundColors> {
    using E = ItemCardTypes::BackgroundColors;
    static constexpr EnumEntry<E> entries[] = {
        {E::BLUE, "BLUE"},
        {E::PREMIUM_RED, "PREMIUM_RED"},
        {E::PREMIUM_BLUE, "PREMIUM_BLUE"},
        {E::PREMIUM_BLACK, "PREMIUM_BLACK"},
        {E::PREMIUM_GREEN, "PREMIUM_GREEN"},
        {E::PREMIUM_PLAIN_YELLOW, "PREMIUM_PLAIN_YELLOW"},
        {E::PREMIUM_PLAIN_LIGHT_BLUE, "PREMIUM_PLAIN_LIGHT_BLUE"},
        {E::PREMIUM_PLAIN_RED, "PREMIUM_PLAIN_RED"},
    };
};

}  // namespace game
