/*
 * Runs single offers through their lives on a virtual clock: when each termination criterion
 * starts, ends and repeats an offer, and how owned VIP items, discounts, bar cooldowns and the
 * automatic dialog change it. A test edits the entry from OfferEntry, and StartWithOffers sells
 * its product, writes the config and builds the manager; Advance then alternates with checks on
 * the observable values. Two tests build a model directly against a bare IAPManager instead. About
 * a second of game time has passed when StartWithOffers returns, so countdowns are compared with a
 * tolerance.
 */
#include <gtest/gtest.h>

#include "liveops/offers/OfferFixture.h"

namespace game {
namespace {

using testing::NEW_YEAR;
using testing::OfferEntry;
using Json = nlohmann::ordered_json;

class IapOfferModelTest : public testing::OfferTest {};

TEST_F(IapOfferModelTest, DailyRepetitionStartsNowForTheRestOfTheRunAndAgainNextDay) {
    // At 11:00 the day's run, 10:00 to 12:00, is already half over. The first run was on the day
    // before, so this is a repetition and it gets the remaining hour, not a fresh two hours.
    Clock().SetUtc(NEW_YEAR + 11 * 3600);
    Json offer = OfferEntry("daily");
    offer["conditions"] = {{"termination_criterion", "RepetitiveEvent"}, {"offer_start", "2025-12-31T10:00:00"},
                           {"offer_cooldown_rate", "daily"},         {"offer_cooldown_value", 1},
                           {"offer_duration", "02:00:00"}};
    StartWithOffers(Json::array({offer}));
    IapOfferModel& model = Offer();
    EXPECT_FALSE(model.hasStarted.Value()) << "starts about a second later";
    Advance(1.0);
    ASSERT_TRUE(model.hasStarted.Value());
    EXPECT_TRUE(model.isActive.Value());
    // Two seconds have passed since 11:00 (0.5 in Start, 0.5 in StartWithOffers, 1.0 here), so
    // about 3598 of the 3600 seconds remain.
    EXPECT_NEAR(static_cast<double>(model.timeLeft->Value()), 3600 - 1.5, 1.6);
    Advance(3600);
    EXPECT_FALSE(model.hasStarted.Value()) << "ends at 12:00";
    // From 12:00 to 10:00 on the next day is 22 hours, 22 * 3600 = 79200; the pause runs from the
    // end of one run to the start of the next.
    EXPECT_NEAR(static_cast<double>(model.timeUntilOffer->Value()), 79200, 2);
    EXPECT_TRUE(manager->ActiveIapOfferModels.empty());
}

// Months and years are counted from the original start and clamped to the length of the target
// month. From 31 October, a step taken from the clamped 30 November would drift to the 30th, yet
// the expected day is 31 January. The weekly case steps 14 days from 25 December to 8 January,
// which leaves 7 days or 604800 seconds.
TEST_F(IapOfferModelTest, WeeklyAndMonthlyRepetitionPeriods) {
    struct Case {
        const char* rate;
        int32_t value;
        const char* start;
        int64_t now;
        int64_t untilNext;
    };
    // Now is 2026-01-01 00:00 plus the offset; the run lasts one hour.
    const std::vector<Case> cases = {
        {"weekly", 2, "2025-12-25T00:00:00", 0, 2 * 604800 - 7 * 86400},
        {"monthly", 1, "2025-10-31T12:00:00", 0, 30 * 86400 + 12 * 3600},  // to 2026-01-31 12:00
        {"monthly", 1, "2025-12-31T00:00:00", 0, 30 * 86400},               // to 2026-01-31
        {"yearly", 1, "2024-02-29T00:00:00", 0, 58 * 86400},                // to 2026-02-28
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " " + c.start);
        // Rate and start go into the id, so each case has its own offer and its own store product.
        Json offer = OfferEntry(std::string("r") + c.rate + c.start);
        offer["conditions"] = {{"termination_criterion", "RepetitiveEvent"}, {"offer_start", c.start},
                               {"offer_cooldown_rate", c.rate},          {"offer_cooldown_value", c.value},
                               {"offer_duration", "01:00:00"}};
        IapOfferTinyModel record(offer);
        // The product must be on sale before the model is built, because the result of GetProduct
        // is dereferenced without a check.
        SellOffer(offer);
        Clock().SetUtc(static_cast<double>(NEW_YEAR + c.now));
        // Declared before the model that refers to it, so it is destroyed after the model.
        IAPManager owner;
        IapOfferModel model(record, *store->GetProduct(record.iapProductId), std::nullopt, owner);
        EXPECT_FALSE(model.hasStarted.Value());
        EXPECT_EQ(model.SecondsUntilStart(), c.untilNext);
        // SecondsUntilStart gives the full wait, while the ticker is capped at 28 * 86400 =
        // 2419200: the 30 and 58 day waits are cut, the 7 day wait is not.
        EXPECT_EQ(model.timeUntilOffer->Value(), std::min<int64_t>(c.untilNext, 2419200)) << "the ticker shows at most 28 days";
    }
}

// A repetition without its period would be taken modulo zero: such an offer never starts.
TEST_F(IapOfferModelTest, RepetitionWithoutPeriodIsRefused) {
    // One entry has a known rate but no value, the other a value but an unknown rate; either gap
    // is enough to keep the offer from starting.
    for (const Json& conditions : {Json{{"termination_criterion", "RepetitiveEvent"}, {"offer_cooldown_rate", "daily"},
                                        {"offer_duration", "01:00:00"}, {"offer_start", "2025-12-31T10:00:00"}},
                                   Json{{"termination_criterion", "RepetitiveEvent"}, {"offer_cooldown_rate", "often"},
                                        {"offer_cooldown_value", 1}, {"offer_duration", "01:00:00"}}}) {
        Json offer = OfferEntry("never");
        offer["conditions"] = conditions;
        IapOfferTinyModel record(offer);
        SellOffer(offer);
        IAPManager owner;
        IapOfferModel model(record, *store->GetProduct(record.iapProductId), std::nullopt, owner);
        // Five seconds is well past the second or so after which a valid repetition starts.
        Advance(5);
        EXPECT_FALSE(model.hasStarted.Value()) << conditions.dump();
    }
}

// The end is fixed at the first start and the time the game is closed counts too: 7200 - 1800
// played - 600 closed = 4800 seconds left. Offer() is called anew after each Restart because the
// manager and its models have been rebuilt.
TEST_F(IapOfferModelTest, ConditionAndDurationKeepsItsEndAcrossARestart) {
    Json offer = OfferEntry("once");
    offer["conditions"] = {{"termination_criterion", "ConditionAndDuration"}, {"offer_duration", "02:00:00"}};
    StartWithOffers(Json::array({offer}));
    EXPECT_TRUE(Offer().hasStarted.Value());
    Advance(1800);
    Restart(600);
    ASSERT_TRUE(Offer().hasStarted.Value());
    EXPECT_NEAR(static_cast<double>(Offer().timeLeft->Value()), 4800, 3);
    Advance(4800);
    EXPECT_FALSE(Offer().hasStarted.Value());
    Restart(60);
    EXPECT_FALSE(Offer().hasStarted.Value()) << "ended for good";
}

// The offer waits one hour, runs for 30 minutes and does not come back. The last step is 1801
// seconds so that it passes the end.
TEST_F(IapOfferModelTest, StartAndDurationCountsDownToItsStart) {
    Json offer = OfferEntry("later");
    offer["conditions"] = {{"termination_criterion", "StartAndDuration"}, {"offer_start", "2026-01-01T01:00:00Z"},
                           {"offer_duration", "00:30:00"}};
    StartWithOffers(Json::array({offer}));
    EXPECT_FALSE(Offer().hasStarted.Value());
    EXPECT_NEAR(static_cast<double>(Offer().timeUntilOffer->Value()), 3600, 2);
    Advance(3600);
    EXPECT_TRUE(Offer().hasStarted.Value());
    EXPECT_NEAR(static_cast<double>(Offer().timeLeft->Value()), 1800, 2);
    Advance(1801);
    EXPECT_FALSE(Offer().hasStarted.Value());
}

// Owning one of the two listed boosts is enough to block the offer, and losing it frees the offer
// again, without any Advance in between. Permanent VIP conflicts as well, although the entry does
// not list it.
TEST_F(IapOfferModelTest, VipItemsBlockWhileAnyIsOwned) {
    Json offer = OfferEntry("vip");
    offer["benefits"] = {{"vip_items",
                          {{{"sub_category", "PermanentIncomeBoost"}, {"is_permanent", true}},
                           {{"sub_category", "PermanentIdleCashBoost"}, {"is_permanent", true}}}}};
    StartWithOffers(Json::array({offer}));
    EXPECT_TRUE(Offer().isActive.Value());
    vip->SetHasPermanentIdleCashBoost(true);
    EXPECT_FALSE(Offer().isActive.Value());
    EXPECT_TRUE(manager->ActiveIapOfferModels.empty());
    vip->SetHasPermanentIdleCashBoost(false);
    EXPECT_TRUE(Offer().isActive.Value());
    vip->SetHasPermanentVIP(true);
    EXPECT_FALSE(Offer().hasNoConflicts.Value());
}

// Two timers overlap: the bar returns after 600 seconds, the discount ends after 1200. The second
// step brings the total to 1201, so the bar that had just come back is hidden again together with
// the discount.
TEST_F(IapOfferModelTest, DiscountWithSavedEndAndBarCooldown) {
    Json offer = OfferEntry("sale");
    offer["discount"] = {{"is_terminated", false}, {"discount_duration", "00:20:00"}, {"discount_factor_percent", 50}};
    StartWithOffers(Json::array({offer}));
    IapOfferModel& model = Offer();
    EXPECT_TRUE(model.isDiscount.Value());
    EXPECT_TRUE(model.iapOfferTinyModel.occurrenceTinyModel.notificationBar);
    model.StartNotificationCooldown();
    EXPECT_FALSE(model.iapOfferTinyModel.occurrenceTinyModel.notificationBar);
    Advance(601);
    EXPECT_TRUE(model.iapOfferTinyModel.occurrenceTinyModel.notificationBar) << "back after 00:10:00";
    Advance(600);
    EXPECT_FALSE(model.isDiscount.Value());
    EXPECT_FALSE(model.iapOfferTinyModel.occurrenceTinyModel.notificationBar) << "the discount's end hides it";
    Restart(10);
    EXPECT_FALSE(Offer().isDiscount.Value()) << "a saved end that passed ends the discount at once";
}

// A blank cooldown does not mean a wait of zero: the next notification lies more than a day ahead,
// and the bar is still hidden an hour later.
TEST_F(IapOfferModelTest, AnEmptyBarCooldownParksTheEntry) {
    Json offer = OfferEntry("parked");
    offer["occurrence"]["notification_cooldown"] = "";
    StartWithOffers(Json::array({offer}));
    Offer().StartNotificationCooldown();
    EXPECT_GT(Offer().timeUntilNextNotification->Value(), 86400);
    Advance(3600);
    EXPECT_FALSE(Offer().iapOfferTinyModel.occurrenceTinyModel.notificationBar);
}

TEST_F(IapOfferModelTest, TheAutomaticDialogOpensOnceWhenNoDialogIsOpen) {
    Json offer = OfferEntry("popup");
    offer["occurrence"]["popup"] = true;
    std::vector<IapOfferModel*> requests;
    Start();
    // Assigning a new manager would construct it while the old one still exists; the reset makes
    // sure there is one at a time.
    manager.reset();
    SellOffer(offer);
    env->config[IAPManager::OFFERS_KEY] = Json::array({offer}).dump();
    manager = std::make_unique<IAPManager>();
    // Subscribed between construction and OnLoaded, which StartWithOffers has no place for, so
    // that no request can come before the listener.
    auto watch = manager->OfferDialogRequests().Subscribe([&](IapOfferModel* const& m) { requests.push_back(m); });
    manager->OnLoaded();
    Advance(0.5);
    EXPECT_TRUE(requests.empty());
    Advance(1.0);
    ASSERT_EQ(requests.size(), 1u);
    Advance(30);
    EXPECT_EQ(requests.size(), 1u);
    // Ends the callback before the local vector it writes to goes out of scope.
    watch.Dispose();
}

}  // namespace
}  // namespace game
