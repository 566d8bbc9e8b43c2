/*
 * Checks the shop from the height of one section up to a whole dialog, with recording fakes in
 * place of the user interface. FakePage and FakeDialog store what the shop code writes to them, so
 * a test drives ShopSectionHandler or ShopManager and then reads the fakes' fields. Input goes the
 * other way through subjects, one for the player's tab choice and one for the closing of the
 * dialog. ShopTest installs a fake item environment and owns the items it hands out, while
 * ShopStoreTest feeds a product catalogue through IAPManager and waits for the packs to reach the
 * pages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "core/values/Price.h"
#include "economy/items/ChipItemControl.h"
#include "economy/items/CurrencyPackModels.h"
#include "economy/items/InstantCashItemControl.h"
#include "economy/items/InstantCashItemModel.h"
#include "economy/items/ItemCardFixture.h"
#include "economy/shop/ShopManager.h"
#include "economy/shop/SmoothScroll.h"
#include "economy/items/BottleCapsItemControl.h"
#include "liveops/offers/StoreFixture.h"

namespace game {
namespace {

using Section = ShopManager::ShopSection;
using Size = ShopPageSurface::GridCardSize;
using testing::FakeItemEnvironment;

class FakePage : public ShopPageSurface {
public:
    // The size is dropped because its effect shows in the layout height.
    void SetGridCardSize(GridCardSize) override {}
    void SetHeaderBackgroundColor(RibbonColor color) override { ribbon = color; }
    void SetHeaderText(const std::string& text) override { header = text; }
    void SetInfoText(const std::string& text) override { info = text; }
    void ShowItems(bool show) override { itemsShown = show; }
    // Only the number of cards is kept. ClearItems sets it back to zero, so a section that
    // refilled without clearing would show too high a count.
    void AddItemCard(ItemCard&) override { ++cards; }
    void ClearItems() override { cards = 0; }
    void SetLayoutHeight(float h) override { height = h; }
    float GetLayoutHeight() const override { return height; }
    void SetVisible(bool v) override { visible = v; }

    // Red and shown are the start values, so a green ribbon or hidden items in a test prove that
    // the shop code wrote them.
    RibbonColor ribbon = RibbonColor::Red;
    std::string header, info;
    bool itemsShown = true, visible = false;
    int cards = 0;
    float height = 0;
};

class FakeDialog : public ShopDialog {
public:
    // The pages are made once and the vector never grows, so the references given out by Page stay
    // valid while the dialog lives.
    explicit FakeDialog(size_t count) : pages(count) {}
    size_t PageCount() const override { return pages.size(); }
    ShopPageSurface& Page(size_t i) override { return pages[i]; }
    void SetPage(int32_t s) override { selected = s; }
    // Only the target is kept. Animated scrolls go to lerps and direct placements to placed, which
    // lets a test tell the two apart.
    void LerpToPosition(float, float y) override { lerps.push_back(y); }
    void SetScrollPosition(float y) override { placed.push_back(y); }
    void SetContentHeight(float h) override { contentHeight = h; }
    void SetChipsCounter(int64_t v) override { chips = v; }
    void SetSuperCashCounter(int64_t v) override { caps = v; }
    void SetMoneyCounter(const GigaNumber&) override {}
    // A test calls tabs.OnNext(i) to play the part of the player choosing tab i.
    engine::rx::Observable<int32_t> SectionChangeAsObservable() const override { return tabs.AsObservable(); }

    std::vector<FakePage> pages;
    engine::rx::Subject<int32_t> tabs;
    // -1 is no page index, so even a selection of page 0 is seen as a write.
    int32_t selected = -1;
    std::vector<float> lerps, placed;
    float contentHeight = 0;
    int64_t chips = -1, caps = -1;
};

class ShopTest : public testing::TestGame {
protected:
    // env is ready here because member initialisers run before the constructor body. The
    // destructor takes it out again, so the next test does not inherit it.
    ShopTest() { ItemEnvironments::SetCurrent(env); }
    ~ShopTest() override { ItemEnvironments::SetCurrent(nullptr); }

    // Returns bare pointers whose targets the fixture owns. Each call appends to the two vectors,
    // and as the objects sit behind unique_ptr, growth does not move them and pointers from
    // earlier calls remain good.
    ShopSectionHandler::Items MakeItems(size_t n) {
        ShopSectionHandler::Items items;
        for (size_t i = 0; i < n; ++i) {
            models.push_back(std::make_unique<ChipItemModel>("Chips " + std::to_string(i),
                                                             Price(Price::CurrencyType::BottleCaps, int64_t{10}), 1));
            controls.push_back(std::make_unique<ChipItemControl>(*models.back()));
            items.push_back(controls.back().get());
        }
        return items;
    }

    std::shared_ptr<FakeItemEnvironment> env = std::make_shared<FakeItemEnvironment>();
    // Declared before controls, so the controls built on these models are destroyed first.
    std::vector<std::unique_ptr<ChipItemModel>> models;
    std::vector<std::unique_ptr<ChipItemControl>> controls;
};

// Size1 cards lie three to a row: 1 and 3 cards share the height 490, the fourth opens a second
// row and adds 340 to give 830, and seven need three rows, 490 + 2 x 340 = 1170. Size3 cards take
// more room, 1890 for five.
TEST_F(ShopTest, SectionHeightsFollowTheCardsAndTheirSize) {
    struct Case { size_t count; Size size; float height; };
    for (const Case& c : {Case{1, Size::Size1, 490}, Case{3, Size::Size1, 490}, Case{4, Size::Size1, 830},
                          Case{7, Size::Size1, 1170}, Case{5, Size::Size3, 1890}, Case{2, Size::Size2, 490}}) {
        SCOPED_TRACE(c.count);
        FakePage page;
        // The null third argument leaves out the online flag, so these heights depend on the cards
        // alone.
        ShopSectionHandler section(page, false, nullptr);
        section.SetGameItems(MakeItems(c.count), c.size);
        EXPECT_FLOAT_EQ(section.SectionHeight().Value(), c.height);
        EXPECT_FLOAT_EQ(page.height, c.height);
        EXPECT_EQ(page.cards, static_cast<int>(c.count));
        EXPECT_TRUE(page.itemsShown);
    }
}

// The second constructor argument changes what an empty section shows. With false it is 370 high
// and its text depends on the online flag at the time the items are set; with true it starts at
// 490 with a two-line text.
TEST_F(ShopTest, AnEmptySectionShowsItsTextAndAnOfflineSectionTheTwoLineText) {
    Bool online{true};
    FakePage empty;
    ShopSectionHandler offers(empty, false, &online);
    offers.SetGameItems({}, Size::Size3);
    EXPECT_FLOAT_EQ(offers.SectionHeight().Value(), 370);
    EXPECT_EQ(empty.info, "No items available.");
    EXPECT_FALSE(empty.itemsShown);
    online.SetValue(false);
    // The items are set again after the flag drops, so the text is chosen anew with the connection
    // gone.
    offers.SetGameItems({}, Size::Size3);
    EXPECT_EQ(empty.info, "Something went wrong. Please restart the game with a working internet connection.");

    FakePage caps;
    ShopSectionHandler store(caps, true, &online);
    // Read before any SetGameItems call, so this height and the text below come from the
    // constructor.
    EXPECT_FLOAT_EQ(store.SectionHeight().Value(), 490);
    EXPECT_EQ(caps.info, "No items available.\nMake sure to have a working internet connection.");
    EXPECT_FALSE(caps.itemsShown);
    // Items and the internet arrive: the cards show once the section is shown.
    store.SetGameItems(MakeItems(4), Size::Size1);
    online.SetValue(true);
    store.ShowSection();
    EXPECT_TRUE(caps.itemsShown);
    EXPECT_TRUE(caps.visible);
    // Four Size1 cards make two rows, hence 830 as in the height table above.
    EXPECT_FLOAT_EQ(store.SectionHeight().Value(), 830);
    store.HideSection();
    EXPECT_FALSE(caps.visible);
    // Once hidden the section no longer follows the internet.
    online.SetValue(false);
    // 830 belongs to the two card rows, so the height must survive the loss of the connection.
    EXPECT_FLOAT_EQ(store.SectionHeight().Value(), 830);
}

// Up to BoostItems a position is the sum of the heights before the section plus 40 for each gap:
// BottleCaps starts at 490 + 40 = 530, InstantCash at 2 x 530 = 1060 and BoostItems at 3 x 530 =
// 1590. Inventory has no place in the stack and yields 0, the same as Home.
TEST_F(ShopTest, SectionPositionsStackTheHeightsWithTheirGaps) {
    const ShopManager::Heights heights{490, 490, 490, 830, 830};
    struct Case { Section section; float position; };
    for (const Case& c : {Case{Section::Home, 0}, Case{Section::BottleCaps, 530}, Case{Section::InstantCash, 1060},
                          Case{Section::BoostItems, 1590}, Case{Section::Chips, 2010}, Case{Section::Inventory, 0}}) {
        EXPECT_FLOAT_EQ(ShopManager::CalculatePosition(c.section, heights), c.position) << EnumToString(c.section);
    }
}

TEST_F(ShopTest, TheSmoothScrollReachesItsTargetAndEndsOnOneOutOfRange) {
    // Within range: 7000 units a second, exactly at the target in the end.
    SmoothScroll down(0, 2010, 0, 3000);
    EXPECT_FLOAT_EQ(down.Step(0, 0.1f), 700);
    // The loop goes on from the 700 already reached: 1400, then 2010, because a full step to 2100
    // would pass the target. The cap of 100 frames keeps a scroll that does not end from hanging
    // the test.
    float y = 700;
    int frames = 0;
    while (!down.Done() && frames < 100) y = down.Step(y, 0.1f), ++frames;
    EXPECT_TRUE(down.Done());
    EXPECT_FLOAT_EQ(y, 2010);
    // Two moves are needed from 700; the bound leaves room for a closing frame without fixing the
    // exact number.
    EXPECT_LT(frames, 5);

    // Below the range (a short content asks for a negative chips position): clamped, and it ends.
    SmoothScroll under(500, -800, 0, 1000);
    // -800 is pulled up to the lower bound 0. Steps of 7000 x 0.05 = 350 then take the content
    // from 500 to 150 and to 0.
    EXPECT_FLOAT_EQ(under.Target(), 0);
    y = 500;
    for (frames = 0; !under.Done() && frames < 100; ++frames) y = under.Step(y, 0.05f);
    EXPECT_TRUE(under.Done());
    EXPECT_FLOAT_EQ(y, 0);

    // Content that does not move (held by its edge) ends the scroll on the next frame.
    SmoothScroll held(100, 900, 0, 1000);
    EXPECT_FALSE(held.Done());
    // Both steps report position 100, as if the content had not followed the first one. At 112
    // units a step the target 900 is still far off, so Done can only come from the lack of
    // movement.
    held.Step(100, 0.016f);
    held.Step(100, 0.016f);
    EXPECT_TRUE(held.Done());

    // Start and target are equal, so the scroll is done before any Step.
    EXPECT_TRUE(SmoothScroll(300, 300, 0, 1000).Done());
}

TEST_F(ShopTest, TheBuiltInCatalogueHasThreeInstantCashAndThreeChipItemsForCaps) {
    ShopManager shop;
    // The sizes are asserted because the lines below index element 2; ASSERT stops the test where
    // EXPECT would go on to an invalid access.
    ASSERT_EQ(shop.InstantCashItems().size(), 3u);
    ASSERT_EQ(shop.ChipsItems().size(), 3u);
    // static_cast makes no check at run time, so this section's items have to be of this model
    // type.
    const auto& cash = static_cast<InstantCashItemModel&>(shop.InstantCashItems()[2]->Model());
    EXPECT_EQ(shop.InstantCashItems()[2]->GetName(), "3d Instant Cash");
    ASSERT_TRUE(cash.price.has_value());
    EXPECT_EQ(cash.price->currencyType, Price::CurrencyType::BottleCaps);
    EXPECT_EQ(cash.price->value, GigaNumber(int64_t{2000}));
    // Three days of 86400 seconds each.
    EXPECT_EQ(cash.durationSeconds.Value(), 259200);
    const auto& best = static_cast<ChipItemModel&>(shop.ChipsItems()[2]->Model());
    EXPECT_EQ(shop.ChipsItems()[2]->GetName(), "200 Chips");
    EXPECT_EQ(best.highlightText, "Best value");
    EXPECT_EQ(best.packageSize, ItemCardTypes::PackageSize::XXL);
    EXPECT_EQ(best.itemState.Value(), GenericItemModel::ItemState::BuyableWithBottleCaps);
}

// One shop goes through attach, open, tab change, close and a second opening on the same dialog,
// so the last steps also prove that closing leaves it ready to open again.
TEST_F(ShopTest, OpeningScrollsToTheSectionAndClosingHidesTheSections) {
    ShopManager shop;
    FakeDialog few(4);
    // Four pages are refused and the five below are accepted, one for each scrolling section.
    EXPECT_FALSE(shop.AttachDialog(few, [] { return engine::rx::Observable<engine::rx::Unit>::Never(); }));

    FakeDialog dialog(5);
    engine::rx::Subject<engine::rx::Unit> closed;
    int opened = 0;
    // The shop opens the dialog through this callback and gets back the stream that reports the
    // closing, so the test ends the visit by hand with the subject.
    ASSERT_TRUE(shop.AttachDialog(dialog, [&] {
        ++opened;
        return closed.AsObservable();
    }));
    EXPECT_EQ(dialog.pages[4].header, "Lucky Chips");
    EXPECT_EQ(dialog.pages[1].ribbon, ShopPageSurface::RibbonColor::Green);
    EXPECT_FLOAT_EQ(dialog.pages[2].height, 490);  // the three built-in instant-cash cards

    shop.OpenShop(Section::InstantCash);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(dialog.selected, 2);
    // Calling back() on an empty vector is undefined, so a missing scroll has to stop the test
    // here.
    ASSERT_FALSE(dialog.lerps.empty());
    EXPECT_FLOAT_EQ(dialog.lerps.back(), shop.calculatePosition(Section::InstantCash));
    EXPECT_TRUE(dialog.pages[2].visible);
    // The content height is the sum of the page heights plus a fixed 200.
    float sum = 200;
    for (const FakePage& p : dialog.pages) sum += p.height;
    EXPECT_FLOAT_EQ(dialog.contentHeight, sum);

    // A tab scrolls there; from the top bar the content is placed at once.
    dialog.tabs.OnNext(4);
    EXPECT_EQ(dialog.selected, 4);
    EXPECT_FLOAT_EQ(dialog.lerps.back(), shop.calculatePosition(Section::Chips));

    closed.OnNext({});
    for (const FakePage& p : dialog.pages) EXPECT_FALSE(p.visible);
    // Counted after the closing: a tab change must no longer add a scroll.
    const size_t lerps = dialog.lerps.size();
    dialog.tabs.OnNext(3);
    EXPECT_EQ(dialog.lerps.size(), lerps);

    shop.OpenShopInstantly(Section::BoostItems);
    EXPECT_EQ(opened, 2);
    // The instant way opens through the same callback but writes to placed. The single entry also
    // shows that the animated opening before it placed nothing.
    ASSERT_EQ(dialog.placed.size(), 1u);
    EXPECT_FLOAT_EQ(dialog.placed[0], shop.calculatePosition(Section::BoostItems));
}

// The store catalogue with two of its three bottle-cap packs and its chip pack shown in the shop.
class ShopStoreTest : public testing::StoreTest {
protected:
    // The catalogue goes into the config here, before a test builds its IAPManager. Pack b has no
    // is_available_in_shop entry, and that keeps it out of the shop.
    ShopStoreTest() {
        std::string text = R"({
  "caps": {
    "a": {"id": "ID.bottlecaps_250", "product_type": "consumable", "product_category": "bottle_caps", "payout_type": "currency", "payout_amount": 250, "is_enabled": true, "is_available_in_shop": true},
    "b": {"id": "ID.bottlecaps_550_", "product_type": "consumable", "product_category": "bottle_caps", "payout_type": "currency", "payout_amount": 550, "is_enabled": true},
    "c": {"id": "ID.bottlecaps_1500", "product_type": "consumable", "product_category": "bottle_caps", "payout_type": "currency", "payout_amount": 1500, "is_enabled": true, "is_available_in_shop": true}
  },
  "chips": {
    "d": {"id": "ID.chips_50", "product_type": "consumable", "product_category": "chips", "payout_type": "currency", "payout_amount": 50, "is_enabled": true, "is_available_in_shop": true}
  }
})";
        // Each pass swaps the two letters ID for the application identifier and keeps the dot. The
        // search starts from the front again, so the loop ends only if the identifier itself
        // brings in no new match.
        for (size_t at; (at = text.find("ID.")) != std::string::npos;) {
            text.replace(at, 2, RemoteConfigDefaults::APPLICATION_IDENTIFIER);
        }
        env->config[IAPManager::PRODUCTS_KEY] = text;
    }
};

TEST_F(ShopStoreTest, TheStorePacksShownInTheShopFillTheirSectionsOnceBuyable) {
    ShopManager shop;
    FakeDialog dialog(5);
    ASSERT_TRUE(shop.AttachDialog(dialog, [] { return engine::rx::Observable<engine::rx::Unit>::Never(); }));
    // The store is not started yet: the packs are not buyable and the section keeps its text.
    manager = std::make_unique<IAPManager>();
    shop.UseStoreCatalogue(*manager);
    EXPECT_TRUE(shop.BottleCapsItems().empty());

    // The 550 pack is put on sale as well, so its absence from the shop comes from the catalogue
    // entry and not from the store.
    Sell({"bottlecaps_250", "bottlecaps_550_", "bottlecaps_1500", "chips_50"});
    manager->OnLoaded();
    Advance(0.5);
    ASSERT_TRUE(manager->GetBuyBottleCapsItemsPossible().Value());
    // The test makes no further call on the shop after UseStoreCatalogue; the section fills by
    // itself once the packs can be bought.
    ASSERT_EQ(shop.BottleCapsItems().size(), 2u);
    std::vector<std::string> ids;
    for (const auto& item : shop.BottleCapsItems()) ids.push_back(item->itemModel->productConfig->id);
    // The catalogue's order is kept, with b left out.
    EXPECT_EQ(ids, (std::vector<std::string>{testing::ProductId("bottlecaps_250"), testing::ProductId("bottlecaps_1500")}));
    EXPECT_EQ(dialog.pages[1].cards, 2);
    EXPECT_FLOAT_EQ(dialog.pages[1].height, 490);
    // Each card has a model of its own: the store's pack stays as it was.
    EXPECT_NE(shop.BottleCapsItems()[0]->itemModel, manager->BottleCapsPacksInOrder()[0]);

    // Without the internet the built-in chip items stay, and the store pack follows them.
    ASSERT_EQ(shop.ChipsItems().size(), 4u);
    EXPECT_EQ(shop.ChipsItems()[2]->GetName(), "200 Chips");
    const auto& pack = static_cast<ChipItemModel&>(shop.ChipsItems()[3]->Model());
    ASSERT_TRUE(pack.productConfig.has_value());
    EXPECT_EQ(pack.productConfig->id, testing::ProductId("chips_50"));
    EXPECT_EQ(dialog.pages[4].cards, 4);
    // Three built-in cards and one pack make four, which starts a second row: 490 + 340 = 830.
    EXPECT_FLOAT_EQ(dialog.pages[4].height, 830);
}

}  // namespace
}  // namespace game
