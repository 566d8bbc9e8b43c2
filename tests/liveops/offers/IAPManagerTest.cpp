/*
 * Checks the shop's product side in two parts: the static parsing of the catalogue text, and a
 * running manager that takes that catalogue to the store, builds the packs and grants purchases.
 * In the second part a test sets up config, connection and store first, calls Start, and then
 * moves time with Advance, since fetching, store start-up and granting happen over time. Results
 * are read from the wallet, the popups, the recorded purchase events and the purchase counts,
 * which are kept under the full product id or, for an offer, under the offer's own id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/items/CurrencyPackModels.h"
#include "economy/shop/VipItemModel.h"
#include "liveops/offers/StoreFixture.h"

namespace game {
namespace {

using testing::ProductId;
using Category = IAPManager::ProductCategory;
using Size = ItemCardTypes::PackageSize;
using Outcome = InAppStore::PurchaseOutcome;
using Type = GameEvent::EventType;

TEST(IapCatalogueTest, TheDefaultGivesItsTenProductsInTableOrder) {
    const auto configs = IAPManager::ParseCatalogue(RemoteConfigDefaults::IapProducts());
    struct Row {
        const char* name;
        Category category;
        int32_t payout;
        Size size;
        int32_t slots;
        const char* highlight;
    };
    // The order matters, since rows are compared by index: first the three entitlements, then the
    // cap packs by rising payout. The trailing underscore in bottlecaps_550_ is part of the name.
    const std::vector<Row> expected = {
        {"package_permanent_vip", Category::Vip, 1, Size::XL, 3, ""},
        {"package_permanent_income_boost", Category::Vip, 1, Size::XL, 3, ""},
        {"package_permanent_idle_cash_boost", Category::Vip, 1, Size::XL, 3, ""},
        {"bottlecaps_250", Category::BottleCaps, 250, Size::XS, 1, ""},
        {"bottlecaps_550_", Category::BottleCaps, 550, Size::S, 1, ""},
        {"bottlecaps_1500", Category::BottleCaps, 1500, Size::S, 1, "Best Seller"},
        {"bottlecaps_3250", Category::BottleCaps, 3250, Size::M, 1, ""},
        {"bottlecaps_7500", Category::BottleCaps, 7500, Size::L, 1, ""},
        {"bottlecaps_17000", Category::BottleCaps, 17000, Size::XL, 1, ""},
        {"bottlecaps_40000", Category::BottleCaps, 40000, Size::XXL, 1, ""},
    };
    // Stops the test on a size mismatch, because the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(configs.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(configs[i].name, expected[i].name);
        EXPECT_EQ(configs[i].id, ProductId(expected[i].name));
        EXPECT_EQ(configs[i].productCategory, expected[i].category);
        EXPECT_EQ(configs[i].payoutAmount, expected[i].payout);
        EXPECT_EQ(configs[i].packageSize, expected[i].size);
        EXPECT_EQ(configs[i].slotSize, expected[i].slots);
        EXPECT_EQ(configs[i].highlightText, expected[i].highlight);
        EXPECT_TRUE(configs[i].isEnabled);
        EXPECT_FALSE(configs[i].availableInShop);
        EXPECT_EQ(configs[i].productType, expected[i].category == Category::Vip
                                              ? IAPManager::ProductType::NonConsumable
                                              : IAPManager::ProductType::Consumable);
    }
}

// One product between two good neighbours, with one member changed.
TEST(IapCatalogueTest, SkipRulesPerMember) {
    // The defaults from size on are what a loaded product is expected to have when its text leaves
    // those members out, so a case names just what differs.
    struct Case {
        const char* what;
        const char* product;
        bool loaded;
        Size size = Size::M;
        int32_t slots = 1;
        const char* highlight = "";
        int32_t payout = 0;
        bool enabled = false;
    };
    const std::string id = ProductId("p");
    const std::string base = R"("product_category": "chips", "payout_type": "currency")";
    // Three groups. A missing or unusable id, product type, category or payout type drops the
    // product. An unknown size keeps the product but also discards its slot size and highlight:
    // slots 4 and "Hot" come out as 1 and "". A known size without a slot size gives 0 slots, not
    // the default 1. An amount or flag written as text loads as 0 and false.
    const std::vector<Case> cases = {
        {"no id", R"({"product_type": "consumable", "product_category": "chips", "payout_type": "currency"})", false},
        {"id not text", R"({"id": 7, "product_type": "consumable", "product_category": "chips", "payout_type": "currency"})", false},
        {"id too short for a name", R"({"id": "com", "product_type": "consumable", "product_category": "chips", "payout_type": "currency"})", false},
        {"no product type", R"({"id": "ID", "product_category": "chips", "payout_type": "currency"})", false},
        {"unknown product type", R"({"id": "ID", "product_type": "gift", "product_category": "chips", "payout_type": "currency"})", false},
        {"unknown category", R"({"id": "ID", "product_type": "consumable", "product_category": "gems", "payout_type": "currency"})", false},
        {"no payout type", R"({"id": "ID", "product_type": "consumable", "product_category": "chips"})", false},
        {"bare product", R"({"id": "ID", "product_type": "consumable", "product_category": "chips", "payout_type": "currency"})", true},
        {"unknown size", R"({"id": "ID", "product_type": "consumable", "product_category": "chips", "payout_type": "currency",
            "item_card_package_size": "XXXL", "item_card_slot_size": 4, "highlight_text": "Hot", "payout_amount": 80, "is_enabled": true})",
         true, Size::M, 1, "", 80, true},
        {"known size", R"({"id": "ID", "product_type": "consumable", "product_category": "chips", "payout_type": "currency",
            "item_card_package_size": "L", "item_card_slot_size": 2, "highlight_text": "Hot"})",
         true, Size::L, 2, "Hot"},
        {"size without slot", R"({"id": "ID", "product_type": "consumable", "product_category": "chips", "payout_type": "currency",
            "item_card_package_size": "S"})",
         true, Size::S, 0, ""},
        {"amount and flag of the wrong type", R"({"id": "ID", "product_type": "consumable", "product_category": "chips",
            "payout_type": "currency", "payout_amount": "80", "is_enabled": "true"})",
         true},
    };
    // Used twice below under the same id, and both copies are expected back, so parsing does not
    // merge duplicates.
    const std::string good = R"({"id": ")" + ProductId("good") +
                             R"(", "product_type": "consumable", "product_category": "bottle_caps", "payout_type": "currency"})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string product = c.product;
        // The search is case-sensitive, so it skips the "id" key and finds the value. Cases
        // without the upper-case text, such as the numeric id 7 or "com", stay as written.
        const auto at = product.find("ID");
        if (at != std::string::npos) product.replace(at, 2, id);
        // The tested product follows a good one in its group and precedes another group. A skipped
        // product must therefore end neither its own group nor the whole catalogue.
        const std::string text =
            R"({"a": {"first": )" + good + R"(, "p": )" + product + R"(}, "b": {"last": )" + good + "}}";
        const auto configs = IAPManager::ParseCatalogue(text);
        // Two products remain when the middle one is dropped. The assertion also guards the access
        // to configs[1] below.
        ASSERT_EQ(configs.size(), c.loaded ? 3u : 2u);
        EXPECT_EQ(configs.front().name, "good");
        EXPECT_EQ(configs.back().name, "good");
        if (!c.loaded) continue;
        const auto& p = configs[1];
        EXPECT_EQ(p.name, "p");
        EXPECT_EQ(p.productCategory, Category::Chips);
        EXPECT_EQ(p.packageSize, c.size);
        EXPECT_EQ(p.slotSize, c.slots);
        EXPECT_EQ(p.highlightText, c.highlight);
        EXPECT_EQ(p.payoutAmount, c.payout);
        EXPECT_EQ(p.isEnabled, c.enabled);
    }
}

TEST(IapCatalogueTest, UnparsableTextGivesNoProducts) {
    EXPECT_TRUE(IAPManager::ParseCatalogue("{not json").empty());
    // This text is valid JSON but an array instead of an object, and it too has to give an empty
    // list rather than an exception.
    EXPECT_TRUE(IAPManager::ParseCatalogue("[1, 2]").empty());
}

TEST(IapCatalogueTest, VipProductIdsAndNames) {
    using V = IAPManager::VipPackage;
    EXPECT_EQ(IAPManager::GetVIPProductId(V::PermanentVip), ProductId("package_permanent_vip"));
    // The default catalogue holds no such product, yet the id is still formed: it follows from the
    // package and not from a lookup.
    EXPECT_EQ(IAPManager::GetVIPProductId(V::PermanentNoBarrierWaitingTimes),
              ProductId("package_permanent_no_barrier_waiting_times"));
    // A value outside the enum's cases gives an empty id.
    EXPECT_EQ(IAPManager::GetVIPProductId(static_cast<V>(9)), "");
}

class IAPManagerTest : public testing::StoreTest {};

TEST_F(IAPManagerTest, AnEmptyCatalogueTextWaitsAndFetchesAgain) {
    env->config.clear();
    // Both offer texts are given as empty lists, so the product catalogue is the text that is
    // missing here.
    env->config[IAPManager::OFFERS_KEY] = "[]";
    env->config[IAPManager::OFFERS_AB_KEY] = "[]";
    env->internet.SetValue(false);
    Start();
    // Ten seconds pass offline, more than twice the wait that is enough for a fetch further down,
    // so the zero below is not just a matter of too little time.
    Advance(10);
    EXPECT_TRUE(manager->GetIapProductConfigs().empty());
    EXPECT_EQ(env->fetches, 0) << "no fetch while offline";
    // What the next fetch will deliver. It has to be set before the connection returns.
    env->fetched[IAPManager::PRODUCTS_KEY] = RemoteConfigDefaults::IapProducts();
    env->internet.SetValue(true);
    Advance(4.5);
    // Exactly one: once the catalogue has arrived, no further fetch follows within this time.
    EXPECT_EQ(env->fetches, 1);
    EXPECT_EQ(manager->GetIapProductConfigs().size(), 10u);
}

// Online from the start, the store is still started with the catalogue's products, also when the
// catalogue arrives only with a later fetch.
TEST_F(IAPManagerTest, TheStoreStartsWithTheCatalogueWhenTheGameIsOnlineFromTheStart) {
    Sell({"bottlecaps_250"});
    env->config.clear();
    Start();
    ASSERT_TRUE(manager->GetIapProductConfigs().empty());
    EXPECT_TRUE(store->InitializedWith().empty()) << "no store without its products";
    env->fetched[IAPManager::PRODUCTS_KEY] = RemoteConfigDefaults::IapProducts();
    Advance(4.5);
    ASSERT_EQ(manager->GetIapProductConfigs().size(), 10u);
    // The store is asked for all ten catalogue products, although it sells just one of them.
    EXPECT_EQ(store->InitializedWith().size(), 10u);
    // One sellable pack is enough to turn the flag on.
    EXPECT_TRUE(manager->GetBuyBottleCapsItemsPossible().Value());
}

TEST_F(IAPManagerTest, PacksAreBuiltOnceTheStoreIsReadyAndOnline) {
    Sell({"bottlecaps_250", "bottlecaps_550_", "package_permanent_vip"});
    store->AddProduct(ProductId("bottlecaps_1500"), "", true);          // no price text
    store->AddProduct(ProductId("bottlecaps_3250"), "9,99 €", false);   // not for sale now
    // Set before Start, so that going online and the store becoming ready can be observed as two
    // separate steps.
    store->ready = false;
    env->internet.SetValue(false);
    Start();
    EXPECT_TRUE(store->InitializedWith().empty()) << "the store starts online only";
    env->internet.SetValue(true);
    Advance(0.5);
    // The connection alone starts the store, but until it reports ready no pack can be bought.
    EXPECT_EQ(store->InitializedWith().size(), 10u);
    EXPECT_FALSE(manager->GetBuyBottleCapsItemsPossible().Value());
    env->internet.SetValue(false);
    // The store becomes ready while the connection is down: the manager counts as initialized, yet
    // buying stays impossible.
    store->MakeReady();
    Advance(0.5);
    EXPECT_TRUE(manager->IsInitialized());
    EXPECT_FALSE(manager->GetBuyBottleCapsItemsPossible().Value()) << "built while offline";
    // No Advance follows, so the flags have to change with the connection itself and not at a
    // later tick.
    env->internet.SetValue(true);
    EXPECT_TRUE(manager->GetBuyBottleCapsItemsPossible().Value());
    EXPECT_TRUE(manager->GetBuyVipItemsPossible().Value());
    EXPECT_FALSE(manager->GetBuyChipsItemsPossible().Value());
    // Hides the fixture's wallet of the same name for the rest of this test.
    std::vector<int64_t> caps;
    for (auto* pack : manager->BottleCapsPacksInOrder()) caps.push_back(pack->bottleCapsValue.Value());
    // The packs with no price text and with no current sale are left out, so of the four cap packs
    // in the store two remain, in rising order.
    EXPECT_EQ(caps, (std::vector<int64_t>{250, 550}));
    // The item models are keyed by the full product id, not by the short name.
    EXPECT_EQ(manager->GetBottleCapsItemModels().at(ProductId("bottlecaps_250"))->name.Value(), "250 bottle caps");
    EXPECT_EQ(manager->GetVipItemModels().at(ProductId("package_permanent_vip"))->name.Value(), "VIP Status");
}

TEST_F(IAPManagerTest, VipAvailabilityFollowsTheConnection) {
    using V = IAPManager::VipPackage;
    Sell({"package_permanent_vip"});
    Start();
    // A reference to the live flag, taken once: the later checks see connection changes without
    // asking the manager again.
    Bool& vipFlag = manager->GetCanBuyVipPackage(V::PermanentVip);
    // Asking for a package that has no product is allowed and gives a flag that is off.
    Bool& noBarrier = manager->GetCanBuyVipPackage(V::PermanentNoBarrierWaitingTimes);
    EXPECT_TRUE(vipFlag.Value());
    env->internet.SetValue(false);
    EXPECT_FALSE(vipFlag.Value());
    env->internet.SetValue(true);
    EXPECT_TRUE(vipFlag.Value());
    EXPECT_FALSE(noBarrier.Value()) << "no product in the catalogue";
}

TEST_F(IAPManagerTest, ThePack250AddsItsCapsWithOneEventAndCountsOnce) {
    Sell({"bottlecaps_250"});
    Start();
    Buy("bottlecaps_250");
    EXPECT_EQ(caps.Value(), 250);
    // Counts this event type exactly, since a grant that paid twice or logged twice would
    // otherwise show in the balance alone or not at all.
    EXPECT_EQ(std::count(wallet->events.begin(), wallet->events.end(), Type::SupercashPurchase), 1);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].headline, "Congratulations");
    EXPECT_EQ(popups[0].valueTexts, std::vector<std::string>{"250"});
    EXPECT_EQ(popups[0].showSeconds, IAPManager::POPUP_SECONDS);
    EXPECT_EQ(manager->PurchaseCount(ProductId("bottlecaps_250")), 1);
    EXPECT_EQ(manager->PurchaseCount("bottlecaps_250"), 0) << "counted under the full id";
    EXPECT_EQ(manager->TotalPurchases(), 1);
    ASSERT_EQ(env->purchases.size(), 1u);
    const auto& params = *env->purchases[0].paramsDict;
    // The analytics event carries the short name, whereas the purchase count above is kept under
    // the full id.
    EXPECT_EQ(*params.Get<std::string>("itemId"), "bottlecaps_250");
    EXPECT_EQ(*params.Get<std::string>("currency"), "EUR");
    EXPECT_DOUBLE_EQ(*params.Get<double>("priceValue"), 1.99);
}

TEST_F(IAPManagerTest, ThePermanentVipSetsVipAndAddsCapsWithoutAWalletEvent) {
    Sell({"package_permanent_vip"});
    Start();
    Buy("package_permanent_vip");
    EXPECT_TRUE(vip->HasPermanentVip());
    // The caps come on top of the entitlement and do not stem from the catalogue's payout amount,
    // which is 1 for this product.
    EXPECT_EQ(caps.Value(), 1000);
    // Unlike a cap pack, whose grant logs SupercashPurchase, this deposit must leave the wallet's
    // event list empty.
    EXPECT_TRUE(wallet->events.empty());
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].valueTexts, std::vector<std::string>{"Activated Permanent VIP Status"});
}

TEST_F(IAPManagerTest, UnboughtPurchasesGrantNothing) {
    Sell({"bottlecaps_250"});
    Start();
    // Both outcomes run on the same manager, so the checks after the loop cover their sum: no
    // caps, no count and no analytics event.
    for (Outcome outcome : {Outcome::Cancelled, Outcome::Failed}) Buy("bottlecaps_250", outcome);
    EXPECT_EQ(caps.Value(), 0);
    EXPECT_EQ(manager->TotalPurchases(), 0);
    EXPECT_TRUE(env->purchases.empty());
}

TEST_F(IAPManagerTest, AFailedOfferLeavesTheNextPackAPlainPack) {
    Sell({"bottlecaps_250", "bottlecaps_1500"});
    Start();
    int offerGrants = 0;
    // The callback captures a local by reference, so offerGrants has to live at least as long as
    // the manager may still call it.
    IAPManager::RequestedOffer offer{"summer_offer", "Summer Offer", {}, [&](int32_t) { ++offerGrants; }};
    for (Outcome outcome : {Outcome::Failed, Outcome::Cancelled}) {
        SCOPED_TRACE(EnumToString(outcome));
        manager->PurchaseProductOffer(*store->GetProduct(ProductId("bottlecaps_1500")), offer);
        // Also proves that a purchase was waiting: CompleteNext returns false when there is none.
        ASSERT_TRUE(store->CompleteNext(outcome));
        Advance(2);
        // The pending offer must be forgotten after a failure or a cancellation. If it stayed, the
        // plain pack bought next could be granted as the offer.
        EXPECT_FALSE(manager->RequestedIapOffer().has_value());
    }
    Buy("bottlecaps_250");
    EXPECT_EQ(offerGrants, 0);
    EXPECT_EQ(caps.Value(), 250);
    EXPECT_EQ(manager->PurchaseCount("summer_offer"), 0);
    EXPECT_EQ(manager->PurchaseCount(ProductId("bottlecaps_250")), 1);
}

TEST_F(IAPManagerTest, AnOfferIsGrantedForItsOwnProductOnly) {
    Sell({"bottlecaps_250", "bottlecaps_1500"});
    Start();
    std::vector<int32_t> counts;
    IAPManager::RequestedOffer offer{"summer_offer", "Summer Offer", {}, [&](int32_t n) { counts.push_back(n); }};
    // Remembers the offer for the 1500 product. The purchase of the 250 pack that follows must not
    // use it up, although it starts while the offer is still pending.
    manager->PurchaseProductOffer(*store->GetProduct(ProductId("bottlecaps_1500")), offer);
    // A pack bought meanwhile (a second sheet) stays a pack.
    manager->PurchaseProduct(*store->GetProduct(ProductId("bottlecaps_250")));
    ASSERT_TRUE(store->CompleteNext(Outcome::Purchased));
    ASSERT_TRUE(store->CompleteNext(Outcome::Purchased));
    // Long enough for both grants, which run one after the other.
    Advance(5);
    // The callback receives the offer's purchase count, 1 for the first grant, and it runs once
    // although two purchases completed.
    EXPECT_EQ(counts, std::vector<int32_t>{1});
    EXPECT_EQ(caps.Value(), 250) << "the offer's product grants the offer, not its caps";
    EXPECT_EQ(manager->PurchaseCount("summer_offer"), 1);
    EXPECT_EQ(manager->PurchaseCount(ProductId("bottlecaps_250")), 1);
    // The offer is counted under its own id, so the product that carried it stays at 0.
    EXPECT_EQ(manager->PurchaseCount(ProductId("bottlecaps_1500")), 0);
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].valueTexts, std::vector<std::string>{"You Successfully Unlocked Summer Offer"});
}

TEST_F(IAPManagerTest, PurchasesAreGrantedOneAtATime) {
    Sell({"bottlecaps_250"});
    Start();
    for (int i = 0; i < 2; ++i) manager->PurchaseProduct(*store->GetProduct(ProductId("bottlecaps_250")));
    // Both purchases complete before any time passes, which puts the second one in a queue behind
    // the first.
    store->CompleteNext(Outcome::Purchased);
    store->CompleteNext(Outcome::Purchased);
    Advance(0.75);
    EXPECT_EQ(caps.Value(), 250) << "the second waits for the first to end";
    // At 1.5 seconds the balance is still 250. By 2.5 seconds the second pack has been added,
    // while its grant is still running, and at 4 seconds nothing is left to grant.
    Advance(0.75);
    EXPECT_EQ(caps.Value(), 250);
    Advance(1.0);
    EXPECT_EQ(caps.Value(), 500);
    EXPECT_TRUE(manager->GrantingPurchases());
    Advance(1.5);
    EXPECT_FALSE(manager->GrantingPurchases());
}

TEST_F(IAPManagerTest, HistorySurvivesARestart) {
    Sell({"bottlecaps_250"});
    Start();
    Buy("bottlecaps_250");
    Quit();
    // Removes the manager that made the purchase, so the counts checked below can come only from
    // stored state.
    manager.reset();
    StartAgain(60);
    // A new instance on which just OnLoaded is called: the history has to return without a store
    // or a new purchase.
    IAPManager next;
    next.OnLoaded();
    EXPECT_EQ(next.PurchaseCount(ProductId("bottlecaps_250")), 1);
    EXPECT_EQ(next.TotalPurchases(), 1);
}

}  // namespace
}  // namespace game
