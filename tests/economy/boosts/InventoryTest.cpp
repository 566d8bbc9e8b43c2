/*
 * Checks stored boosts from purchase to use: how the repository counts and reads units, and how
 * the dialog's cards show and spend them. BoostItemManager puts bought boosts into the repository,
 * InventoryManager turns them into cards, and using a card moves one unit into the ledger of the
 * chain on screen. A fake dialog records the cards it is given, and a subject plays the part of
 * its closing. The manager outlives a closed dialog, so tests can reopen it and look at the same
 * cards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/boosts/BoostFixture.h"
#include "economy/boosts/BoostItemManager.h"
#include "economy/boosts/InventoryManager.h"
#include "engine/Log.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Kind = BoostItem::BoostItemType;
using State = GenericItemModel::ItemState;
using Color = BoostItemContent::boostItemColor;

StorableItemModel Entry(float factor, int64_t seconds, Kind kind = Kind::InventoryItem, int32_t quantity = 1) {
    return StorableItemModel(StorableItemModel::StorableItemType::BoostItem,
                             std::make_shared<BoostItemTinyModel>(factor, seconds, kind, quantity));
}

// The dialog's page: the cards in the order they were added, and where each was placed last.
class FakeInventoryDialog : public InventoryDialog {
public:
    void AddItemCard(ItemCard& card) override { cards.push_back(&card); }
    void SetCardIndex(ItemCard& card, int32_t index) override { indices[&card] = index; }
    std::vector<ItemCard*> cards;
    std::map<ItemCard*, int32_t> indices;
};

class InventoryTest : public testing::BoostGame {
protected:
    // Reads the repository's own JSON form, so a test can check entries and counts without saving
    // the game first.
    Json Stored() { return inventory.JsonValue()["items"]; }
    void Open() { manager.ShowCards(dialog, closed.AsObservable()); }
    void Close() { closed.OnNext(engine::rx::Unit{}); }
    InventoryManager::CombinedBoostItem& Card(size_t i) { return *manager.Cards().at(i); }
    // The catalogue's 3x card.
    InventoryManager::CombinedBoostItem& Triple() { return Card(1); }
    const ItemCard::Settings& Drawn(size_t i) { return Card(i).Control().GetItemCard()->GetSettings(); }

    FakeInventoryDialog dialog;
    engine::rx::Subject<engine::rx::Unit> closed;
    // Constructed after the BoostGame base, so the boost, item and remote configuration
    // environments are already installed.
    InventoryManager manager{"inventory", 0};
};

TEST_F(InventoryTest, EqualRecordsShareOneEntryAndUsingTakesOneUnit) {
    inventory.AddItem(Entry(3, 1800));
    inventory.AddItem(Entry(3.000005f, 1800, Kind::InventoryItem, 4));  // the quantity does not count
    inventory.AddItem(Entry(3, 900));
    inventory.AddItem(Entry(3, 1800, Kind::InstantItem));
    // Four additions give three entries: the first two are equal within the factor's tolerance,
    // while a different length or kind makes an entry of its own. The count of 2 below is one unit
    // per addition, even though the second carried a quantity of 4.
    ASSERT_EQ(Stored().size(), 3u);
    EXPECT_EQ(Stored()[0]["count"], 2);

    // The returned entry shows the count after the unit was taken. Taking the last unit removes
    // the entry from the inventory but still returns it, with count 0; a further call returns
    // false and no entry.
    auto [used, entry] = inventory.UseItem(Entry(3, 1800));
    EXPECT_TRUE(used);
    EXPECT_EQ(entry->count, 1);
    std::tie(used, entry) = inventory.UseItem(Entry(3, 1800));
    EXPECT_TRUE(used);
    EXPECT_EQ(entry->count, 0);
    EXPECT_EQ(Stored().size(), 2u);
    std::tie(used, entry) = inventory.UseItem(Entry(3, 1800));
    EXPECT_FALSE(used);
    EXPECT_EQ(entry, nullptr);
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_F(InventoryTest, AStoredInventoryReadsBackAndABadEntryCostsOnlyItself) {
    const Json good = Entry(7, 600).JsonValue();
    Json unknownKind = good;
    unknownKind["type"] = "Voucher";
    Json badRecord = good;
    badRecord["model"]["type"] = "Rocket";
    Json noUnits = good;
    noUnits["count"] = 0;
    Json twice = Entry(7, 600).JsonValue();
    Store().SetItem("general.inventory",
                Json{{"items", Json::array({unknownKind, good, "junk", badRecord, noUnits, twice})}});
    engine::LogCapture log;
    // A repository reads the savegame when it is constructed. The fixture's own was built before
    // this data was stored, so the test needs a new one.
    InventoryRepository read;
    const Json items = read.JsonValue()["items"];
    ASSERT_EQ(items.size(), 1u);
    // The good entry and its duplicate merge into 1 + 1 = 2 units. The other four, including the
    // one with a count of 0, are skipped with a log line each.
    EXPECT_EQ(items[0]["count"], 2);
    EXPECT_EQ(items[0]["model"], good["model"]);
    EXPECT_EQ(log.Count("Skipped an inventory entry"), 4);
}

TEST_F(InventoryTest, StoredUnitsFillTheirCatalogueCardAndUsingStartsThemOnTheChainShown) {
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(3.0f, int64_t{1800}, Kind::InventoryItem));
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(3.0f, int64_t{1800}, Kind::InventoryItem));
    Open();
    // The catalogue alone gives six cards, and the stored 3x units fill an existing one instead of
    // adding a seventh.
    ASSERT_EQ(manager.Cards().size(), 6u);
    ASSERT_EQ(dialog.cards.size(), 6u);
    EXPECT_EQ(Triple().Model().itemState.Value(), State::Collected);
    EXPECT_EQ(Drawn(1).buttonText, "use");
    EXPECT_EQ(Triple().Control().GetItemCard()->CurrentLook().countText, "2");

    // Each press takes one unit and adds its 1800 s to the ledger, where equal boosts merge into
    // one entry of 3600 s. With the last unit gone, the card returns to its bottle-cap price.
    Triple().Control().GetItemCard()->PressMainButton();
    Triple().Control().GetItemCard()->PressMainButton();
    ASSERT_EQ(first.Entries().size(), 1u);  // the two merged
    EXPECT_EQ(first.Entries()[0]->ticker.Value(), 3600);
    EXPECT_FLOAT_EQ(first.Entries()[0]->boostFactor, 3.0f);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(Triple().Model().itemState.Value(), State::BuyableWithBottleCaps);
    EXPECT_EQ(Drawn(1).buttonText, "250");
    EXPECT_FALSE(Triple().UseItem());

    // The running boost shows on the card: its time and staged factor.
    Advance(1.0);
    // Slightly under 3600 because the clock has moved on since the presses; the margin leaves room
    // for the tick that updates the card.
    EXPECT_GT(Triple().Model().boostDurationSeconds.Value(), 3590);
    EXPECT_TRUE(Triple().Model().showCountdown.Value());
    EXPECT_NE(Drawn(1).boostItemContent.color, Color::DISABLED);
    Close();
}

TEST_F(InventoryTest, ARunningBoostCountsDownOnItsCardAndACardWithoutUnitsGreysWhenItEnds) {
    // Goes straight into the ledger, so the card shows a running boost although the inventory
    // holds no unit of it.
    first.AddBoostItem(std::make_unique<BoostItem>(10.0f, int64_t{30}, Kind::InventoryItem));
    Open();
    Advance(1.0);
    InventoryManager::CombinedBoostItem& ten = Card(3);
    EXPECT_GT(ten.Model().boostDurationSeconds.Value(), 25);
    EXPECT_FLOAT_EQ(ten.Model().boostValue.Value(), 10.0f);
    EXPECT_NE(Drawn(3).boostItemContent.color, Color::DISABLED);
    // Goes well past the boost's 30 s, so the card must have seen its end.
    Advance(40.0);
    EXPECT_EQ(ten.Model().boostDurationSeconds.Value(), 0);
    EXPECT_EQ(Drawn(3).boostItemContent.color, Color::DISABLED);
    EXPECT_FALSE(Drawn(3).boostItemContent.rocketShown);
    Close();
}

TEST_F(InventoryTest, ABoostNoCardSellsGetsItsOwnCardAtOnceAndTurnsSoldOutWhenUsedUp) {
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(7.0f, int64_t{600}, Kind::InventoryItem));
    Open();
    // No catalogue card offers 7x for 600 s, so a seventh card is added behind the six.
    ASSERT_EQ(manager.Cards().size(), 7u);
    EXPECT_EQ(Card(6).Model().itemState.Value(), State::Collected);

    // One stored while the dialog is open, one while it is closed: both get their cards in this run.
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(9.0f, int64_t{60}, Kind::InventoryItem));
    ASSERT_EQ(manager.Cards().size(), 8u);
    EXPECT_EQ(dialog.cards.size(), 8u);
    EXPECT_EQ(Card(7).Model().itemState.Value(), State::Collected);
    EXPECT_EQ(dialog.indices[dialog.cards[7]], 7);
    Close();
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(11.0f, int64_t{60}, Kind::InventoryItem));
    Open();
    ASSERT_EQ(manager.Cards().size(), 9u);
    EXPECT_EQ(Card(8).Model().itemState.Value(), State::Collected);

    EXPECT_TRUE(Card(6).UseItem());
    // This card has no price to fall back to, so it ends as sold out, where an emptied catalogue
    // card becomes buyable again.
    EXPECT_EQ(Card(6).Model().itemState.Value(), State::SoldOut);
    EXPECT_EQ(Drawn(6).buttonType, ItemCardTypes::ButtonType::SoldOut);
    Close();
}

TEST_F(InventoryTest, TheCardsFollowTheChainShownWhenTheDialogOpens) {
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(5.0f, int64_t{3600}, Kind::InventoryItem));
    // Only the second chain has a running 5x boost, so a countdown on the card proves that the
    // cards read the ledger on screen.
    second.AddBoostItem(std::make_unique<BoostItem>(5.0f, int64_t{100}, Kind::InventoryItem));
    boostEnv->ledgerOnScreen = &second;
    Open();
    Advance(1.0);
    EXPECT_GT(Card(2).Model().boostDurationSeconds.Value(), 90);
    EXPECT_TRUE(Card(2).UseItem());
    ASSERT_EQ(second.Entries().size(), 1u);
    // The stored 3600 s merge with what is left of the 100 s, so the total lies above 3600; a
    // separate entry would have failed the size check.
    EXPECT_GT(second.Entries()[0]->ticker.Value(), 3600);
    EXPECT_TRUE(first.Entries().empty());
    Close();

    // Without a chain on screen a unit is not taken out.
    BoostItemManager::StoreBoughtItem(BoostItemTinyModel(5.0f, int64_t{3600}, Kind::InventoryItem));
    boostEnv->ledgerOnScreen = nullptr;
    Open();
    // The unit must not be spent when there is no ledger to receive it, so the call fails and the
    // count stays at 1.
    EXPECT_FALSE(Card(2).UseItem());
    EXPECT_EQ(Stored()[0]["count"], 1);
    Close();
}

TEST_F(InventoryTest, IncomeBoostCardsComeFirstByPriority) {
    Open();
    EXPECT_EQ(Card(0).GetPriority(), 1000020);
    EXPECT_EQ(Card(1).GetPriority(), 30);
    EXPECT_EQ(Card(5).GetPriority(), 999);
    // A negative result sorts the first card ahead, so the higher priority number comes first:
    // 1000020 against 999.
    EXPECT_LT(Card(0).CompareTo(Card(5)), 0);
    EXPECT_GT(Card(1).CompareTo(Card(2)), 0);
    Close();
}

}  // namespace
}  // namespace game
