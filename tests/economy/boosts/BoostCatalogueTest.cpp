/*
 * Follows boosts from the catalogue through their item cards to the player's inventory or the
 * running boosts. BoostItemManager supplies one card list for the shop and one for the inventory,
 * first from built-in values and then, once, from the remote "BOOSTS" entry. A BoostItemControl
 * draws a card from its model and reacts to the main button: a shop card stores what it sells, an
 * inventory card starts it, and the ad card starts its boost after a watched ad. The fixture's
 * caps, inventory, boostEnv and remote provide the surroundings, and first is the chain on which
 * boosts start.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/boosts/BoostFixture.h"
#include "core/state/InfoBanners.h"
#include "economy/boosts/BoostItemControl.h"
#include "economy/boosts/BoostItemManager.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "ui/dialogs/MilestonePopups.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Kind = BoostItem::BoostItemType;
using State = GenericItemModel::ItemState;
using Color = BoostItemContent::boostItemColor;
using Button = ItemCardTypes::ButtonType;

class BoostCatalogueTest : public testing::BoostGame {
protected:
    // The catalogue is built on the first call. Whether a test publishes the remote configuration
    // before or after that call decides which path it checks.
    BoostItemManager& Catalogue() { return *BoostItemManager::Instance(); }
    // Reads the inventory anew on each call; an entry holds a type, a count and the boost's model.
    Json Stored() { return inventory.JsonValue()["items"]; }
    // Returns what the card was last given, so it has to be called again after each change instead
    // of keeping an older copy.
    static const ItemCard::Settings& Drawn(const BoostItemControl& control) {
        return control.GetItemCard()->GetSettings();
    }
};

TEST_F(BoostCatalogueTest, TheBuiltInCatalogueHasFiveShopCardsAndSixInventoryCardsWithTheAdCardFirst) {
    struct Row {
        float factor;
        int64_t seconds;
        int64_t caps;
        std::string title;
    };
    // One row per boost, in list order. The titles follow from the seconds: 1800 becomes "30 min"
    // and 3600 "1 h".
    const std::vector<Row> rows = {{3, 1800, 250, "Boost for 30 min"},
                                   {5, 3600, 800, "Boost for 1 h"},
                                   {10, 1800, 1000, "Boost for 30 min"},
                                   {50, 900, 1500, "Boost for 15 min"},
                                   {100, 600, 2000, "Boost for 10 min"}};
    const auto& shop = Catalogue().GetBoostsForShop();
    const auto& stock = Catalogue().GetBoostsForInventory();
    // These stop the test on a wrong size, since the code below indexes both lists.
    ASSERT_EQ(shop.size(), 5u);
    ASSERT_EQ(stock.size(), 6u);
    EXPECT_TRUE(Catalogue().IsLoaded());
    EXPECT_FALSE(Catalogue().GetIsRemotelyInitialized().Value());

    // The ad card is the inventory's first card and has no counterpart in the shop. It runs for
    // 7200 seconds, but its title is fixed instead of made from the duration.
    const BoostItemVisualModel& ad = *stock.front();
    EXPECT_EQ(ad.tinyModel.boostItemType, Kind::IncomeBoost);
    EXPECT_FLOAT_EQ(ad.tinyModel.boostFactor, 2.0f);
    EXPECT_EQ(ad.tinyModel.boostSeconds, 7200);
    EXPECT_EQ(ad.durationText.Value(), "Adboost");
    EXPECT_EQ(ad.itemState.Value(), State::BuyableWithAd);

    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].title + " " + std::to_string(rows[i].factor));
        // Shop card i matches inventory card i + 1, because the ad card takes place 0.
        for (const BoostItemVisualModel* card : {shop[i].get(), stock[i + 1].get()}) {
            EXPECT_EQ(card->tinyModel.boostItemType, Kind::InventoryItem);
            EXPECT_FLOAT_EQ(card->tinyModel.boostFactor, rows[i].factor);
            EXPECT_EQ(card->tinyModel.boostSeconds, rows[i].seconds);
            EXPECT_EQ(card->tinyModel.quantity, 1);
            EXPECT_FALSE(card->tinyModel.isInfinite);
            EXPECT_EQ(card->price->ToValueString(), std::to_string(rows[i].caps));
            EXPECT_EQ(card->itemState.Value(), State::BuyableWithBottleCaps);
            EXPECT_EQ(card->durationText.Value(), rows[i].title);
            EXPECT_EQ(card->packageSize, ItemCardTypes::PackageSize::M);
        }
        // Separate card objects for the same boost.
        EXPECT_NE(shop[i].get(), stock[i + 1].get());
    }
    // The short name joins duration and factor, unlike the longer title shown on the card.
    EXPECT_EQ(shop[1]->name.Value(), "1h 5x");
}

TEST_F(BoostCatalogueTest, BuyingAShopCardStoresTheBoostAndShowsItsDuration) {
    // Exactly enough for two boosts at 250, so the third press below fails for lack of caps.
    caps.SetValue(500);
    BoostItemControl control(*Catalogue().GetBoostsForShop()[0]);
    control.OnLoaded();
    control.OnItemIsShown();
    EXPECT_EQ(Drawn(control).buttonText, "250");
    EXPECT_EQ(Drawn(control).buttonType, Button::PayWithCaps);
    EXPECT_EQ(Drawn(control).valueText, "3x");
    EXPECT_EQ(Drawn(control).boostItemContent.color, Color::FUCHSIA);

    control.GetItemCard()->PressMainButton();
    EXPECT_EQ(caps.Value(), 250);
    ASSERT_FALSE(InfoBanners::Shown().empty());
    EXPECT_EQ(InfoBanners::Shown().back(), "+ Boost for 30 min");
    EXPECT_EQ(Stored(), Json::parse(R"([{"type": "BoostItem", "count": 1,
        "model": {"seconds": 1800, "quantity": 1, "factor": 3.0, "infinite": false, "type": "InventoryItem"}}])"));
    // A boost bought in the shop is only stored; nothing starts running.
    EXPECT_TRUE(first.Entries().empty());

    control.GetItemCard()->PressMainButton();
    EXPECT_EQ(caps.Value(), 0);
    // The same boost again raises the count of the existing entry instead of adding a second one.
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0]["count"], 2);

    // Too few caps: nothing stored, no banner.
    const size_t banners = InfoBanners::Shown().size();
    control.GetItemCard()->PressMainButton();
    EXPECT_EQ(caps.Value(), 0);
    EXPECT_EQ(Stored()[0]["count"], 2);
    EXPECT_EQ(InfoBanners::Shown().size(), banners);
}

TEST_F(BoostCatalogueTest, BuyingFromAnInventoryCardStartsTheBoostOnTheChainShown) {
    caps.SetValue(1000);
    // Index 1 is the 3x boost for 250 caps, behind the ad card. The true makes this an inventory
    // card, which changes what a purchase does.
    BoostItemControl control(*Catalogue().GetBoostsForInventory()[1], true);
    control.OnLoaded();
    control.OnItemIsShown();
    control.GetItemCard()->PressMainButton();
    EXPECT_EQ(caps.Value(), 750);
    // The bought boost went straight to the running chain, so the inventory stays empty.
    EXPECT_TRUE(Stored().empty());
    ASSERT_EQ(first.Entries().size(), 1u);
    EXPECT_EQ(first.Entries()[0]->itemType, Kind::InventoryItem);
    EXPECT_FLOAT_EQ(first.Entries()[0]->boostFactor, 3.0f);
    EXPECT_EQ(first.Entries()[0]->ticker.Value(), 1800);
}

TEST_F(BoostCatalogueTest, TheAdCardStartsAnIncomeBoostOnceTheAdWasWatched) {
    BoostItemControl control(*Catalogue().GetBoostsForInventory()[0], true);
    control.OnLoaded();
    control.OnItemIsShown();
    EXPECT_EQ(Drawn(control).buttonType, Button::PayWithAd);
    EXPECT_EQ(Drawn(control).buttonText, "Boost your income");
    EXPECT_EQ(Drawn(control).boostItemContent.color, Color::YELLOW);
    // The ad card can be used without limit, so its count corner shows the infinity sign instead
    // of a number.
    EXPECT_EQ(control.GetItemCard()->CurrentLook().countText, "\u221E");

    std::vector<MilestonePopups::Request> popups;
    auto sub = MilestonePopups::Requests().Subscribe([&](const MilestonePopups::Request& r) { popups.push_back(r); });
    control.GetItemCard()->PressMainButton();
    // An ad that was not watched to the end gives neither a boost nor a popup.
    boostEnv->FinishAd(false);
    EXPECT_TRUE(first.Entries().empty());
    EXPECT_TRUE(popups.empty());

    // Two presses before any ad ends leave two ads pending, and each one finished below pays out
    // on its own.
    control.GetItemCard()->PressMainButton();
    control.GetItemCard()->PressMainButton();
    boostEnv->FinishAd(true);
    boostEnv->FinishAd(true);
    ASSERT_EQ(first.Entries().size(), 1u);  // the second merged into the first
    EXPECT_EQ(first.Entries()[0]->itemType, Kind::IncomeBoost);
    // 2 * 7200 seconds: the second boost extends the running one.
    EXPECT_EQ(first.Entries()[0]->ticker.Value(), 14400);
    // One popup per watched ad, even though the boosts share one entry.
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].headline, "Successfully Boosted!");
    EXPECT_EQ(popups[0].valueTexts, std::vector<std::string>{"Boosted for +2h"});
    EXPECT_EQ(popups[0].showSeconds, 2);
    EXPECT_TRUE(Stored().empty());

    // Without an ad the button cannot be pressed.
    boostEnv->adAvailable.OnNext(false);
    EXPECT_FALSE(control.GetItemCard()->CurrentLook().buttonInteractable);
    control.GetItemCard()->PressMainButton();
    EXPECT_TRUE(boostEnv->pendingAds.empty());
}

TEST_F(BoostCatalogueTest, APlayerWithVipSeesABoostForeverOnADisabledAdCard) {
    // Set before the control is built, so the card is drawn for VIP from the beginning.
    boostEnv->vip = true;
    BoostItemControl control(*Catalogue().GetBoostsForInventory()[0], true);
    control.OnLoaded();
    control.OnItemIsShown();
    EXPECT_EQ(Drawn(control).buttonType, Button::PayWithVIP);
    EXPECT_EQ(Drawn(control).buttonText, "Boosted 2 forever");
    EXPECT_FALSE(control.GetItemCard()->CurrentLook().buttonInteractable);
    // Pressing the disabled button must not request an ad.
    control.GetItemCard()->PressMainButton();
    EXPECT_TRUE(boostEnv->pendingAds.empty());
}

TEST_F(BoostCatalogueTest, TheCountdownPacksFourDigitsWithItsUnits) {
    struct Case {
        int64_t seconds;
        int32_t value;
        std::vector<std::string> units;
    };
    const std::vector<std::string> ms = {"m", "s"};
    const std::vector<std::string> hm = {"h", "m"};
    // The value is the larger unit times 100 plus the smaller: 61 seconds is 1 m 1 s, so 101.
    // Minutes and seconds are used up to 99:00, which is 5940. One second more switches to hours
    // and minutes, 1 h 39 m or 139. Everything above 99 h 59 m stays at 9959.
    const Case cases[] = {
        {0, 0, ms},        {59, 59, ms},        {61, 101, ms},      {5940, 9900, ms},
        {5941, 139, hm},   {359940, 9959, hm},  {360000, 9959, hm}, {400000, 9959, hm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const BoostItemControl::Countdown countdown = BoostItemControl::CountdownOf(c.seconds);
        EXPECT_EQ(countdown.value, c.value);
        EXPECT_EQ(countdown.units, c.units);
    }
}

TEST_F(BoostCatalogueTest, TheColourFollowsTheBoostValue) {
    struct Case {
        float value;
        Color color;
    };
    // A range includes its upper end: 3 is still FUCHSIA and 4 is VIOLET. Fractions belong to the
    // next range, so 2.5 is no longer RED. There is no upper limit for the last colour seen here
    // at 501.
    const Case cases[] = {{1, Color::RED},          {2, Color::RED},          {2.5f, Color::FUCHSIA}, {3, Color::FUCHSIA},
                          {4, Color::VIOLET},       {5, Color::VIOLET},       {10, Color::ORANGE},    {11, Color::AQUA},
                          {26, Color::LIGHT_BLUE},  {50, Color::LIGHT_BLUE},  {51, Color::GREEN},     {101, Color::DARK_BLUE},
                          {500, Color::DARK_BLUE},  {501, Color::PINK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(BoostItemControl::GetColor(c.value), c.color);
    }
    // Compares the characters; ColorText gives a C string, where a plain comparison would look at
    // addresses.
    EXPECT_STREQ(BoostItemContent::ColorText(Color::DISABLED), "#838385");
}

TEST_F(BoostCatalogueTest, TheCountCornerShowsUpToNinetyNineAndNothingForNone) {
    // A reference into the catalogue, so changes made here reach the model that the control is
    // drawing.
    BoostItemVisualModel& model = *Catalogue().GetBoostsForInventory()[1];
    BoostItemControl control(model, true);
    control.OnLoaded();
    control.OnItemIsShown();
    struct Case {
        int64_t count;
        bool shown;
        std::string text;
    };
    for (const Case& c : {Case{150, true, "99"}, Case{7, true, "7"}, Case{0, false, ""}}) {
        SCOPED_TRACE(c.count);
        model.count->SetValue(c.count);
        // The state is set along with the count, as a card with units is Collected and one without
        // is for sale again.
        model.SetItemState(c.count > 0 ? State::Collected : State::BuyableWithBottleCaps);
        const ItemCard::Look look = control.GetItemCard()->CurrentLook();
        EXPECT_EQ(look.countShown, c.shown);
        // With no units the corner is hidden, and whatever text it may still hold does not matter.
        if (c.shown) {
            EXPECT_EQ(look.countText, c.text);
        }
    }
}

TEST_F(BoostCatalogueTest, AnInventoryCardWithoutUnitsOrARunningBoostIsGreyedButTheAdCardNever) {
    BoostItemVisualModel& model = *Catalogue().GetBoostsForInventory()[1];
    BoostItemControl control(model, true);
    control.OnLoaded();
    control.OnItemIsShown();
    // The boost has to run first, so that setting 0 afterwards is a real change and the card is
    // redrawn as ended.
    model.boostDurationSeconds.SetValue(100);
    EXPECT_EQ(Drawn(control).boostItemContent.color, Color::FUCHSIA);
    EXPECT_TRUE(Drawn(control).boostItemContent.rocketShown);
    EXPECT_EQ(Drawn(control).boostItemContent.rocketAnimation, BoostItemContent::CIRCULAR_ANIMATION);
    model.boostDurationSeconds.SetValue(0);
    // No running time and no units left: the card loses its colour and its rocket.
    EXPECT_EQ(Drawn(control).boostItemContent.color, Color::DISABLED);
    EXPECT_FALSE(Drawn(control).boostItemContent.rocketShown);

    BoostItemVisualModel& ad = *Catalogue().GetBoostsForInventory()[0];
    BoostItemControl adControl(ad, true);
    adControl.OnLoaded();
    adControl.OnItemIsShown();
    // The same start and end as above, but the ad card needs no units and stays coloured.
    ad.boostDurationSeconds.SetValue(100);
    ad.boostDurationSeconds.SetValue(0);
    EXPECT_NE(Drawn(adControl).boostItemContent.color, Color::DISABLED);
    EXPECT_TRUE(Drawn(adControl).boostItemContent.rocketShown);
}

TEST_F(BoostCatalogueTest, TheRemoteListsReplaceTheCatalogueOnceWithTheAdCardLast) {
    // Two boosts that differ in shop availability and in name, to cover both list filters and both
    // ways of making a title.
    remote->remote["BOOSTS"] = R"({"boost_items": [
        {"available_in_shop": true, "available_in_inventory": true, "name": "Turbo", "bottle_caps_price": 300,
         "boost_factor": 4.5, "boost_seconds": 1200},
        {"available_in_shop": false, "available_in_inventory": true, "name": "default", "bottle_caps_price": 90,
         "boost_factor": 2, "boost_seconds": 5400}]})";
    BoostItemManager& catalogue = Catalogue();
    // The remote text is already there, but the built-in cards stay until the configuration is
    // announced below.
    ASSERT_EQ(catalogue.GetBoostsForShop().size(), 5u);
    FRCHandler::Instance()->newConfigAvailable.SetValue(true);
    EXPECT_TRUE(catalogue.GetIsRemotelyInitialized().Value());
    // The second boost is not for the shop, so just "Turbo" appears here.
    ASSERT_EQ(catalogue.GetBoostsForShop().size(), 1u);
    EXPECT_EQ(catalogue.GetBoostsForShop()[0]->durationText.Value(), "Turbo");
    EXPECT_FLOAT_EQ(catalogue.GetBoostsForShop()[0]->tinyModel.boostFactor, 4.5f);
    const auto& stock = catalogue.GetBoostsForInventory();
    // Both remote boosts plus the ad card, which the catalogue adds itself and now puts at the
    // end.
    ASSERT_EQ(stock.size(), 3u);
    // The name "default" asks for a title made from the duration, 5400 seconds being 1 h 30 min.
    // Another name, such as "Turbo", is shown as it is.
    EXPECT_EQ(stock[1]->durationText.Value(), "Boost for 1h30min");
    EXPECT_EQ(stock[2]->tinyModel.boostItemType, Kind::IncomeBoost);
    EXPECT_EQ(stock[2]->durationText.Value(), "Adboost");

    // Later publications change nothing.
    remote->remote["BOOSTS"] = R"({"boost_items": []})";
    // Announces the empty list. Were it taken over, the shop would have no card left.
    FRCHandler::Instance()->newConfigAvailable.SetValue(true);
    EXPECT_EQ(catalogue.GetBoostsForShop().size(), 1u);
    EXPECT_EQ(catalogue.GetBoostsForInventory().size(), 3u);
}

TEST_F(BoostCatalogueTest, RemoteConfigurationAlreadyThereReplacesTheCatalogueAtOnce) {
    remote->remote["BOOSTS"] = R"({"boost_items": [{"available_in_shop": true, "name": "X",
        "bottle_caps_price": 10, "boost_factor": 7, "boost_seconds": 60}]})";
    // Published before the first Catalogue() call, so no later signal is needed.
    FRCHandler::Instance()->newConfigAvailable.SetValue(true);
    BoostItemManager& catalogue = Catalogue();
    EXPECT_TRUE(catalogue.GetIsRemotelyInitialized().Value());
    EXPECT_EQ(catalogue.GetBoostsForShop().size(), 1u);
    // The entry does not mention available_in_inventory, which counts as false, so the ad card is
    // the only one here.
    ASSERT_EQ(catalogue.GetBoostsForInventory().size(), 1u);
    EXPECT_EQ(catalogue.GetBoostsForInventory()[0]->itemState.Value(), State::BuyableWithAd);
}

// The shipped live configuration sells what the built-in catalogue sells, so going online changes
// no card but the ad card's place.
TEST_F(BoostCatalogueTest, TheShippedRemoteBoostsAreTheBuiltInCatalogue) {
    // Reads the configuration file from the assets folder, so the test needs the assets path to be
    // set.
    std::ifstream in(std::filesystem::path(engine::Settings::Current().assetsPath) / "remote_config.json");
    ASSERT_TRUE(in.good());
    const Json shipped = Json::parse(in);
    // The remote source delivers texts, so the parsed part is turned back into one.
    remote->remote["BOOSTS"] = shipped.at("BOOSTS").dump();
    BoostItemManager& catalogue = Catalogue();
    struct Card {
        float factor;
        int64_t seconds;
        std::string price;
        std::string title;
        // Needed to compare whole vectors of cards with EXPECT_EQ.
        bool operator==(const Card&) const = default;
    };
    // Copies the compared values out of the cards, so the result stays valid when the catalogue
    // replaces its lists. at() throws if a list is shorter than expected.
    auto cards = [](const BoostItemManager::Cards& list, size_t from, size_t count) {
        std::vector<Card> out;
        for (size_t i = from; i < from + count; ++i) {
            const BoostItemVisualModel& m = *list.at(i);
            out.push_back({m.tinyModel.boostFactor, m.tinyModel.boostSeconds, m.price->ToValueString(), m.durationText.Value()});
        }
        return out;
    };
    // Taken before the remote lists arrive, as the reference for both comparisons after them.
    const std::vector<Card> builtIn = cards(catalogue.GetBoostsForShop(), 0, 5);
    // Starts at 1 to skip the ad card, which is first here. After the replacement it is last, so
    // the final check starts at 0.
    EXPECT_EQ(cards(catalogue.GetBoostsForInventory(), 1, 5), builtIn);
    FRCHandler::Instance()->newConfigAvailable.SetValue(true);
    ASSERT_EQ(catalogue.GetBoostsForShop().size(), 5u);
    ASSERT_EQ(catalogue.GetBoostsForInventory().size(), 6u);
    EXPECT_EQ(cards(catalogue.GetBoostsForShop(), 0, 5), builtIn);
    EXPECT_EQ(cards(catalogue.GetBoostsForInventory(), 0, 5), builtIn);
}

TEST_F(BoostCatalogueTest, StoredBoostsGoWhereTheirKindSays) {
    // Four purchases, one of which is stored: an InventoryItem goes to the inventory, an
    // InstantItem and an IncomeBoost start at once, and the true in the last call starts an
    // InventoryItem too. That makes one stored unit and three running boosts.
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(5.0f, int64_t{3600}, Kind::InventoryItem));
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(2.0f, int64_t{60}, Kind::InstantItem));
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(2.0f, int64_t{7200}, Kind::IncomeBoost));
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(5.0f, int64_t{3600}, Kind::InventoryItem), true);
    ASSERT_EQ(Stored().size(), 1u);
    EXPECT_EQ(Stored()[0]["count"], 1);
    EXPECT_EQ(first.Entries().size(), 3u);

    // With no chain on screen a boost that would start keeps in the inventory instead of going.
    boostEnv->ledgerOnScreen = nullptr;
    // Has to exist before the call whose message it is meant to catch.
    engine::LogCapture log;
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(2.0f, int64_t{7200}, Kind::IncomeBoost));
    // The stored boost keeps its own kind, so it forms a second entry beside the InventoryItem,
    // and the running boosts stay at three.
    ASSERT_EQ(Stored().size(), 2u);
    EXPECT_EQ(Stored()[1]["model"]["type"], "IncomeBoost");
    EXPECT_EQ(first.Entries().size(), 3u);
    EXPECT_TRUE(log.Contains("kept in the inventory"));
}

}  // namespace
}  // namespace game
