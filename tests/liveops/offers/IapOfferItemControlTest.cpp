/*
 * Checks how an offer's control turns its benefits into bullet texts and how it refuses a purchase
 * of something the player already has. Offers are written as JSON, loaded through the fixture and
 * read back by index.
 */
#include <gtest/gtest.h>

#include "core/state/InfoBanners.h"
#include "liveops/offers/IapOfferItemControl.h"
#include "liveops/offers/OfferFixture.h"

namespace game {
namespace {

using testing::OfferEntry;
using Json = nlohmann::ordered_json;

class IapOfferItemControlTest : public testing::OfferTest {};

TEST_F(IapOfferItemControlTest, BulletsByCategory) {
    Json bundle = OfferEntry("bundle");
    bundle["benefits"] = {{"chips_items", {{{"quantity", 20}}, {{"quantity", 30}}}},
                          {"boost_items", {{{"seconds", 600}, {"quantity", 2}, {"factor", 3}, {"type", "IncomeBoost"}}}}};
    Json vip = OfferEntry("vip");
    vip["product_category"] = "vip";
    vip["benefits"] = {{"vip_items", {{{"sub_category", "PermanentVip"}, {"is_permanent", true}}}}};
    StartWithOffers(Json::array({bundle, vip}));
    // One bullet for each benefit entry, not for each group: two chip entries and one boost make
    // 3.
    EXPECT_EQ(IapOfferItemControl::Bullets(Offer(0)).size(), 3u);
    // A single entitlement entry expands into four texts.
    EXPECT_EQ(IapOfferItemControl::Bullets(Offer(1)),
              (std::vector<std::string>{"no ads forever", "2x income", "2x idle cash", "no waiting times"}));
}

TEST_F(IapOfferItemControlTest, AnOwnedEntitlementRefusesThePurchase) {
    Json offer = OfferEntry("owned");
    offer["benefits"] = {{"vip_items", {{{"sub_category", "PermanentIncomeBoost"}, {"is_permanent", true}}}}};
    StartWithOffers(Json::array({offer}));
    IapOfferItemModel model("owned", Offer());
    IapOfferItemControl control(model);
    // The offer sells just the income boost, but permanent VIP already includes it, so the offer
    // counts as owned.
    vip->SetHasPermanentVIP(true);
    // The banner list is shared, so the test compares with its earlier size.
    const size_t banners = InfoBanners::Shown().size();
    control.OnAcquireWithFiat();
    ASSERT_EQ(InfoBanners::Shown().size(), banners + 1);
    EXPECT_EQ(InfoBanners::Shown().back(), IapOfferItemControl::ALREADY_OWNED);
    EXPECT_FALSE(store->CompleteNext(InAppStore::PurchaseOutcome::Purchased)) << "no purchase started";
}

}  // namespace
}  // namespace game
