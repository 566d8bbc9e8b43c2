/*
 * Puts JSON text into the remote configuration and checks the item lists that the static readers
 * build from it for chips, instant cash and boosts. Good entries come back in their remote order,
 * and trouble shows only in the log, which each test captures before it calls a reader. An absent
 * key leaves a note, an entry that cannot be read ends its list with a parsing error, and an entry
 * without a positive price or amount is skipped while reading goes on. The last test runs the
 * shipped configuration through the same readers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/boosts/BoostFixture.h"
#include "economy/shop/ShopRemoteConfigHandler.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FRCHandler.h"

namespace game {
namespace {

using Handler = ShopRemoteConfigHandler;

class ShopRemoteConfigHandlerTest : public testing::BoostGame {
protected:
    // The text is stored as given, so malformed JSON reaches the reader unchanged.
    void Remote(const std::string& key, const std::string& text) { remote->remote[key] = text; }
};

// Before the remote configuration has come, or when it leaves a key out: no error, one note each.
TEST_F(ShopRemoteConfigHandlerTest, AnAbsentKeyGivesEmptyListsWithOneNoteEach) {
    engine::LogCapture log;
    EXPECT_TRUE(Handler::GetRemoteConfigChips().empty());
    EXPECT_TRUE(Handler::GetRemoteConfigInstantCash().empty());
    EXPECT_TRUE(Handler::GetRemoteConfigBoostsForShop().empty());
    EXPECT_EQ(log.Count("PARSING ERROR"), 0);
    // Chips and instant cash share one key, so its absence is noted twice, once for each kind of
    // item.
    EXPECT_EQ(log.Count("No remote NO_FIAT_PRODUCTS value; no Chips items"), 1);
    EXPECT_EQ(log.Count("No remote NO_FIAT_PRODUCTS value; no Instant cash items"), 1);
    EXPECT_EQ(log.Count("No remote BOOSTS value; no Boost items"), 1);
}

TEST_F(ShopRemoteConfigHandlerTest, FlagsSelectTheEntriesInTheirRemoteOrder) {
    // The entries cover shop only, inventory only and both. A flag that is left out counts as
    // false, so the shop gets A and C, and the inventory gets the second entry and C.
    Remote("BOOSTS", R"({"boost_items": [
        {"available_in_shop": true, "name": "A", "bottle_caps_price": 100.9, "boost_factor": 2.5, "boost_seconds": 600},
        {"available_in_inventory": true, "name": "default", "bottle_caps_price": 50, "boost_factor": 4, "boost_seconds": 3600},
        {"available_in_shop": true, "available_in_inventory": true, "name": "C", "bottle_caps_price": 70,
         "boost_factor": 8, "boost_seconds": 60}]})");
    const auto shop = Handler::GetRemoteConfigBoostsForShop();
    ASSERT_EQ(shop.size(), 2u);
    EXPECT_EQ(shop[0]->durationText.Value(), "A");
    EXPECT_EQ(shop[0]->price->ToValueString(), "100");  // the fraction is cut off
    EXPECT_FLOAT_EQ(shop[0]->tinyModel.boostFactor, 2.5f);
    // A boost sold in the shop is still an inventory item by type.
    EXPECT_EQ(shop[0]->tinyModel.boostItemType, BoostItem::BoostItemType::InventoryItem);
    EXPECT_EQ(shop[1]->durationText.Value(), "C");
    const auto stock = Handler::GetRemoteConfigBoostsForInventory();
    ASSERT_EQ(stock.size(), 2u);
    // The name "default" is not shown. The text is made from the duration instead, 3600 seconds
    // giving 1h.
    EXPECT_EQ(stock[0]->durationText.Value(), "Boost for 1h");
    EXPECT_EQ(stock[1]->durationText.Value(), "C");
}

TEST_F(ShopRemoteConfigHandlerTest, AFailingEntryEndsTheReadButKeepsWhatCameBefore) {
    // Entries may come as named members, as for the chips, or as an array, as for the instant
    // cash. The flag "yes" is text instead of a boolean and stops the chips list, so "third" is
    // never reached although it is well formed. In the cash list the number 12 as a name does the
    // same.
    Remote("NO_FIAT_PRODUCTS", R"({
        "chips": {"first": {"available_in_shop": true, "name": "50 Chips", "bottle_caps_price": 300, "amount": 50},
                  "second": {"available_in_shop": "yes", "name": "Bad", "bottle_caps_price": 1, "amount": 1},
                  "third": {"available_in_shop": true, "name": "Late", "bottle_caps_price": 1, "amount": 1}},
        "instant_cash": [{"available_in_shop": true, "name": "12h Instant Cash", "bottle_caps_price": 600,
                          "idle_seconds": 43200},
                         {"available_in_shop": true, "name": 12, "bottle_caps_price": 600, "idle_seconds": 1}]})");
    engine::LogCapture log;
    const auto chips = Handler::GetRemoteConfigChips();
    ASSERT_EQ(chips.size(), 1u);
    EXPECT_EQ(chips[0].model->name.Value(), "50 Chips");
    EXPECT_EQ(chips[0].model->ChipsAmount(), 50);
    // The control must refer to the very model returned beside it; a copy would let the two drift
    // apart.
    EXPECT_EQ(&chips[0].control->Model(), chips[0].model.get());
    const auto cash = Handler::GetRemoteConfigInstantCash();
    ASSERT_EQ(cash.size(), 1u);
    EXPECT_EQ(cash[0].model->durationSeconds.Value(), 43200);
    EXPECT_EQ(cash[0].model->theme, GenericWorldTypes::WorldTheme::Quenchola);
    // The entry states no state of its own; this one fits its price in bottle caps.
    EXPECT_EQ(cash[0].model->itemState.Value(), GenericItemModel::ItemState::BuyableWithBottleCaps);
    // One error for each list: the failure among the chips does not keep the instant cash in the
    // same text from being read.
    EXPECT_EQ(log.Count("PARSING ERROR"), 2);
}

// Prices and amounts come from outside: one that pays nothing or mints currency is left out.
TEST_F(ShopRemoteConfigHandlerTest, EntriesWithoutAPositivePriceOrAmountAreSkipped) {
    // The first four entries fail on a price of 0, a price of -500, which would pay the buyer, a
    // factor of 0 and missing seconds. "Fine" comes last to show that a skipped entry, unlike an
    // unreadable one, does not end the list.
    Remote("BOOSTS", R"({"boost_items": [
        {"available_in_shop": true, "name": "Free", "bottle_caps_price": 0, "boost_factor": 3, "boost_seconds": 60},
        {"available_in_shop": true, "name": "Minting", "bottle_caps_price": -500, "boost_factor": 3, "boost_seconds": 60},
        {"available_in_shop": true, "name": "Weak", "bottle_caps_price": 5, "boost_factor": 0, "boost_seconds": 60},
        {"available_in_shop": true, "name": "Short", "bottle_caps_price": 5, "boost_factor": 3},
        {"available_in_shop": true, "name": "Fine", "bottle_caps_price": 5, "boost_factor": 3, "boost_seconds": 60}]})");
    engine::LogCapture log;
    const auto shop = Handler::GetRemoteConfigBoostsForShop();
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ(shop[0]->durationText.Value(), "Fine");
    EXPECT_EQ(log.Count("Skipped"), 4);
    EXPECT_EQ(log.Count("PARSING ERROR"), 0);
}

TEST_F(ShopRemoteConfigHandlerTest, TextThatIsNoListOfEntriesGivesNothing) {
    // The texts fail one level after another: no JSON, an array on the outside, a number where the
    // list belongs, and no such member.
    for (const char* text : {"not json", "[]", R"({"boost_items": 5})", R"({"other": []})"}) {
        SCOPED_TRACE(text);
        Remote("BOOSTS", text);
        // A new capture for each text keeps the expected count at one.
        engine::LogCapture log;
        EXPECT_TRUE(Handler::GetRemoteConfigBoostsForInventory().empty());
        // Text that is present but unusable is an error, whereas an absent key only leaves a note.
        EXPECT_EQ(log.Count("PARSING ERROR - Boost items"), 1);
    }
}

// The shipped live configuration sells the shop's built-in chips and instant cash, so a player
// online finds the same shelves as one offline.
TEST_F(ShopRemoteConfigHandlerTest, TheShippedLiveConfigurationSellsTheBuiltInChipsAndInstantCash) {
    std::ifstream in(std::filesystem::path(engine::Settings::Current().assetsPath) / "remote_config.json");
    // Stops here if the file cannot be opened, before the parser is given an unreadable stream.
    ASSERT_TRUE(in.good());
    // The remote configuration holds text for each key, so the member is cut out of the file and
    // written back to text. A file without that member makes at() throw.
    Remote(Handler::NO_FIAT_KEY, nlohmann::json::parse(in).at(Handler::NO_FIAT_KEY).dump());
    engine::LogCapture log;
    struct Row {
        std::string name;
        std::string price;
        int64_t amount;
        // Lets EXPECT_EQ compare whole lists, order included.
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> chips;
    for (const auto& item : Handler::GetRemoteConfigChips())
        chips.push_back({item.model->name.Value(), item.model->price->ToValueString(), item.model->ChipsAmount()});
    EXPECT_EQ(chips, (std::vector<Row>{{"10 Chips", "250", 10}, {"50 Chips", "1200", 50}, {"200 Chips", "4000", 200}}));
    std::vector<Row> cash;
    for (const auto& item : Handler::GetRemoteConfigInstantCash())
        cash.push_back({item.model->name.Value(), item.model->price->ToValueString(), item.model->durationSeconds.Value()});
    // The amounts are the seconds behind the names: 12 * 3600 = 43200, 86400 for a day and 3 *
    // 86400 = 259200.
    EXPECT_EQ(cash, (std::vector<Row>{{"12h Instant Cash", "600", 43200},
                                      {"1d Instant Cash", "1100", 86400},
                                      {"3d Instant Cash", "2000", 259200}}));
    // No error and no skip means that no entry was dropped for bad data on the way to the lists
    // above.
    EXPECT_EQ(log.Count("PARSING ERROR"), 0);
    EXPECT_EQ(log.Count("Skipped"), 0);
}

}  // namespace
}  // namespace game
