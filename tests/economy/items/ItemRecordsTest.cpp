/*
 * Checks the value records behind shop and inventory items: the item state that follows from a
 * price, the JSON text a record writes and reads back, and the rules by which two records count as
 * equal. Records are built directly or from JSON literals and then compared with each other or
 * with an exact dump. Those dumps also pin the order of the members, because ordered_json keeps
 * them as inserted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/values/Price.h"
#include "economy/boosts/BoostItemTinyModel.h"
#include "economy/items/GenericItemModel.h"
#include "economy/items/QuantityTinyModels.h"
#include "economy/items/StorableItemModel.h"
#include "engine/Runtime.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Kind = BoostItem::BoostItemType;
using State = GenericItemModel::ItemState;
using Currency = Price::CurrencyType;

class TestItem : public GenericItemModel {};

TEST(ItemRecordsTest, ThePriceSetsTheButtonState) {
    const std::pair<Currency, State> cases[] = {
        {Currency::Fiat, State::BuyableWithFiat},   {Currency::BottleCaps, State::BuyableWithBottleCaps},
        {Currency::Cash, State::BuyableWithCash},   {Currency::Free, State::Free},
        {Currency::OwnProperty, State::Collected},  {Currency::Ad, State::BuyableWithAd},
        {Currency::SoldOut, State::SoldOut},
    };
    for (const auto& [currency, state] : cases) {
        TestItem item;
        // No price in the table leads to Active, so an item that still shows it was not touched by
        // the call.
        item.itemState.SetValue(State::Active);
        item.SetBuyableStateByPrice(Price(currency, int64_t{10}));
        EXPECT_EQ(item.itemState.Value(), state) << EnumToString(currency);
    }
    TestItem item;
    item.itemState.SetValue(State::Active);
    // 42 matches no currency of the table. Such a price must leave the state as it was.
    item.SetBuyableStateByPrice(Price(static_cast<Currency>(42), int64_t{1}));
    EXPECT_EQ(item.itemState.Value(), State::Active);
}

TEST(ItemRecordsTest, BoostRecordsWriteInOrderReadBackAndMatchIgnoringQuantity) {
    const BoostItemTinyModel record(3.0f, int64_t{1800}, Kind::InventoryItem, 2);
    EXPECT_EQ(record.JsonValue().dump(),
              R"({"seconds":1800,"quantity":2,"factor":3.0,"infinite":false,"type":"InventoryItem"})");
    const BoostItemTinyModel readBack(record.JsonValue());
    // Equals ignores the quantity, so it would not notice a lost one. The next check compares it
    // separately.
    EXPECT_TRUE(readBack.Equals(&record));
    EXPECT_EQ(readBack.quantity, 2);
    EXPECT_EQ(BoostItemTinyModel(2.0f, true, Kind::IncomeBoost).boostSeconds, BoostItem::InfiniteSeconds);

    struct Case {
        BoostItemTinyModel other;
        bool equal;
    };
    // The factor is compared with a tolerance: 3.000005 still equals 3, while 3.0001 does not. The
    // seconds must match exactly, and in the last row the infinite flag alone makes the
    // difference.
    const Case cases[] = {
        {BoostItemTinyModel(3.0f, int64_t{1800}, Kind::InventoryItem, 7), true},
        {BoostItemTinyModel(3.000005f, int64_t{1800}, Kind::InventoryItem), true},
        {BoostItemTinyModel(3.0001f, int64_t{1800}, Kind::InventoryItem), false},
        {BoostItemTinyModel(3.0f, int64_t{1801}, Kind::InventoryItem), false},
        {BoostItemTinyModel(3.0f, int64_t{1800}, Kind::InstantItem), false},
        {BoostItemTinyModel(Json{{"seconds", 1800}, {"factor", 3}, {"type", "InventoryItem"}, {"infinite", true}}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(record.Equals(&c.other), c.equal) << c.other.JsonValue().dump();
    EXPECT_FALSE(record.Equals(nullptr));

    // Missing members read as 0 and false; a kind that names nothing is an error.
    const BoostItemTinyModel sparse(Json{{"type", "IncomeBoost"}});
    EXPECT_EQ(sparse.boostSeconds, 0);
    EXPECT_FALSE(sparse.isInfinite);
    EXPECT_THROW(BoostItemTinyModel(Json{{"seconds", 5}, {"type", "Mega"}}), std::invalid_argument);
    // A missing type is refused like an unknown one, unlike the missing numbers above.
    EXPECT_THROW(BoostItemTinyModel(Json{{"seconds", 5}}), std::invalid_argument);
}

TEST(ItemRecordsTest, PacksOfDifferentCurrenciesNeverMatch) {
    const BottleCapsItemTinyModel caps(250);
    const ChipsItemTinyModel chips(250);
    // Both packs hold 250, so comparing quantities alone would match them. Asking from both sides
    // shows that neither class accepts the other.
    EXPECT_FALSE(caps.Equals(&chips));
    EXPECT_FALSE(chips.Equals(&caps));
    EXPECT_TRUE(caps.Equals(std::make_unique<BottleCapsItemTinyModel>(Json{{"quantity", 250}}).get()));
    EXPECT_EQ(chips.JsonValue().dump(), R"({"quantity":250})");
}

TEST(ItemRecordsTest, InventoryEntriesReadTheirFormAndMatchByRecord) {
    engine::Runtime runtime;
    const Json model = BoostItemTinyModel(3.0f, int64_t{1800}, Kind::InventoryItem).JsonValue();
    const Json withoutCount = {{"type", "BoostItem"}, {"model", model}};
    StorableItemModel reader(StorableItemModel::StorableItemType::BoostItem, nullptr);
    // The count may be left out of an entry, the model may not.
    EXPECT_TRUE(reader.isParsable(withoutCount));
    EXPECT_FALSE(reader.isParsable(Json{{"type", "BoostItem"}, {"count", 1}}));

    StorableItemModel one(withoutCount);
    EXPECT_EQ(one.count, 0);
    ASSERT_NE(one.GetBoostItemTinyModel(), nullptr);
    one.count = 1;
    StorableItemModel five(StorableItemModel::StorableItemType::BoostItem,
                           std::make_shared<BoostItemTinyModel>(3.0f, int64_t{1800}, Kind::InventoryItem, 4));
    five.count = 5;
    // The counts 1 and 5 play no part in the match, nor does the quantity of 4 inside the second
    // record.
    EXPECT_TRUE(one.Equals(&five));
    EXPECT_FALSE(one.Equals(nullptr));
    // The entry's own count (5) and the quantity of its record (4) are separate numbers, each
    // written at its own level.
    EXPECT_EQ(five.JsonValue().dump(),
              R"({"type":"BoostItem","count":5,"model":{"seconds":1800,"quantity":4,"factor":3.0,"infinite":false,"type":"InventoryItem"}})");
    EXPECT_EQ(StorableItemModel(five.JsonValue()).count, 5);
    EXPECT_THROW(StorableItemModel(Json{{"type", "Hat"}, {"model", model}}), std::invalid_argument);
}

}  // namespace
}  // namespace game
