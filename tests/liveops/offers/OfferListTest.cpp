/*
 * Checks the manager's list of offers as a whole: which config entries become models, in what
 * order the active ones stand, and how purchases take them out of the list. Models come from the
 * A/B list and then the plain list, once the store is ready and the game online.
 * ActiveIapOfferModels holds just those on show, sorted by a text key, whereas GetIapOfferModels
 * also keeps inactive ones, so an index in one is not an index in the other.
 */
#include <gtest/gtest.h>

#include "liveops/offers/OfferFixture.h"

namespace game {
namespace {

using testing::OfferEntry;
using testing::ProductId;
using Json = nlohmann::ordered_json;

class OfferListTest : public testing::OfferTest {};

// The display order is padded to three digits and the id appended. "1000d" sorts before "100c"
// because the fourth characters are '0' and 'c'.
TEST_F(OfferListTest, KeysSortAsTextAndUnlistedIndexIsTheSize) {
    EXPECT_EQ(IAPManager::ActiveOfferKey(5, "a"), "005a");
    EXPECT_EQ(IAPManager::ActiveOfferKey(42, "b"), "042b");
    EXPECT_EQ(IAPManager::ActiveOfferKey(100, "c"), "100c");
    EXPECT_EQ(IAPManager::ActiveOfferKey(1000, "d"), "1000d");
    Json unlisted = OfferEntry("off");
    unlisted["is_enabled"] = false;
    StartWithOffers(Json::array({OfferEntry("a", 5), OfferEntry("b", 42), OfferEntry("c", 100), OfferEntry("d", 1000), unlisted}));
    std::vector<std::string> order;
    for (IapOfferModel* offer : manager->ActiveOffersInOrder()) order.push_back(offer->OfferId());
    // Text order: above 999 the keys no longer sort by number.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "d", "c"}));
    EXPECT_TRUE(manager->iapOffersActive.Value());
    // Offer(3) is "d", fourth in the config but third in key order. The disabled offer has a model
    // yet no place in the active list, so its index is the list's size, 4, for which
    // GetActiveIapOfferAt gives null.
    EXPECT_EQ(manager->GetActiveIapOfferIndex(Offer(3)), 2);
    EXPECT_EQ(manager->GetActiveIapOfferIndex(Offer(4)), 4);
    EXPECT_EQ(manager->GetActiveIapOfferAt(4), nullptr);
    EXPECT_EQ(manager->GetActiveIapOfferAt(-1), nullptr);
}

TEST_F(OfferListTest, AbEntriesFirstAndPlainOnlyForNewIdsABadEntrySkipped) {
    Json ab = OfferEntry("shared", 1);
    ab["display"]["offer_name"] = "A/B";
    Json bad = OfferEntry("bad");
    bad["conditions"]["termination_criterion"] = "permanent";
    Json noDuration = OfferEntry("short");
    noDuration["conditions"].erase("offer_duration");
    Json unsold = OfferEntry("unsold");
    unsold["iap_product_id"] = ProductId("nobody_sells_this");
    // The config is written by hand because StartWithOffers would sell the product of every entry,
    // and "unsold" must stay without one.
    env->config[IAPManager::OFFERS_KEY] = Json::array({OfferEntry("shared"), bad, noDuration, OfferEntry("plain")}).dump();
    SellOffer(OfferEntry("shared"));
    SellOffer(OfferEntry("plain"));
    env->config[IAPManager::OFFERS_AB_KEY] = Json::array({ab, unsold}).dump();
    Start();
    Advance(0.5);
    ASSERT_EQ(manager->GetIapOfferModels().size(), 2u);
    // "shared" stands in both lists and gives one model, whose name shows that the A/B entry won.
    EXPECT_EQ(Offer(0).OfferName(), "A/B");
    EXPECT_EQ(Offer(1).OfferId(), "plain");
}

TEST_F(OfferListTest, BuiltOnlyOnceTheStoreIsReadyAndOnline) {
    env->internet.SetValue(false);
    StartWithOffers(Json::array({OfferEntry("a")}));
    EXPECT_TRUE(manager->GetIapOfferModels().empty());
    env->internet.SetValue(true);
    Advance(0.5);
    EXPECT_EQ(manager->GetIapOfferModels().size(), 1u);
    // Losing and regaining the connection must not build the same offers a second time.
    env->internet.SetValue(false);
    env->internet.SetValue(true);
    EXPECT_EQ(manager->GetIapOfferModels().size(), 1u);
}

// The limit of 2 comes from OfferEntry. The first purchase pays 500 and merely hides the bar; the
// second reaches the limit and ends the offer.
TEST_F(OfferListTest, PurchaseLimitTwoBoughtTwiceEndsTheOffer) {
    StartWithOffers(Json::array({OfferEntry("limited")}));
    IapOfferModel& offer = Offer();
    BuyOffer(offer);
    EXPECT_EQ(caps.Value(), 500);
    EXPECT_TRUE(offer.isActive.Value()) << "below the limit";
    EXPECT_FALSE(offer.iapOfferTinyModel.occurrenceTinyModel.notificationBar);
    BuyOffer(offer);
    EXPECT_EQ(caps.Value(), 1000);
    EXPECT_FALSE(offer.isActive.Value());
    EXPECT_TRUE(manager->ActiveIapOfferModels.empty());
    EXPECT_FALSE(manager->iapOffersActive.Value());
    EXPECT_EQ(manager->PurchaseCount("limited"), 2);

    // The count outlives the restart. The offer's time still runs, so hasStarted is true, but it
    // stays out of the active list. The reference taken above is dead from here on.
    Restart(60);
    EXPECT_TRUE(Offer().hasStarted.Value());
    EXPECT_TRUE(manager->ActiveIapOfferModels.empty()) << "refused at every later start";
}

// Two purchases of three: the hidden bar does not depend on the limit, whereas leaving the active
// list does.
TEST_F(OfferListTest, PurchaseLimitThreeOnlyLeavesTheBar) {
    Json offer = OfferEntry("three");
    offer["conditions"]["purchase_limit"] = 3;
    StartWithOffers(Json::array({offer}));
    BuyOffer(Offer());
    BuyOffer(Offer());
    EXPECT_TRUE(Offer().isActive.Value());
    EXPECT_EQ(manager->ActiveIapOfferModels.size(), 1u);
    EXPECT_FALSE(Offer().iapOfferTinyModel.occurrenceTinyModel.notificationBar);
}

TEST_F(OfferListTest, AFailedOfferPurchaseGrantsNothing) {
    StartWithOffers(Json::array({OfferEntry("failing")}));
    manager->PurchaseOffer(Offer(), Offer().PurchaseProduct());
    ASSERT_TRUE(store->CompleteNext(InAppStore::PurchaseOutcome::Cancelled));
    // As much time as BuyOffer allows for a grant, so a wrong one would show up.
    Advance(2.0);
    EXPECT_EQ(caps.Value(), 0);
    EXPECT_EQ(manager->PurchaseCount("failing"), 0);
}

}  // namespace
}  // namespace game
