/*
 * Checks how one JSON offer entry becomes an IapOfferTinyModel, with no store, clock or manager.
 * The two text parsers for durations and dates are tested alone with tables of inputs, then whole
 * entries are read through the constructor. Optional members fall back to defaults, while a
 * required member that is missing or unknown throws std::invalid_argument and so no record comes
 * into being.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "liveops/offers/IapOfferTinyModel.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// The smallest entry these tests read without an exception; everything it leaves out, such as
// occurrence, benefits and discount, must come from defaults.
Json Entry(const std::string& criterion = "Permanent") {
    return Json{{"offer_id", "summer"},
                {"iap_product_id", "p"},
                {"product_type", "consumable"},
                {"product_category", "bundle"},
                {"payout_type", "item"},
                {"conditions", {{"termination_criterion", criterion}, {"offer_duration", "02:00:00"}}}};
}

// The digits are read at fixed places: the separators may be other characters and text after the
// eighth character is ignored, but a one-digit hour shifts everything and gives 0. The largest
// case is 99 * 3600 + 59 * 60 + 59 = 359999. Unreadable text and a true zero both give 0, so a
// caller cannot tell them apart.
TEST(IapOfferTinyModelTest, DurationTexts) {
    struct Case {
        const char* text;
        int64_t seconds;
    };
    const std::vector<Case> cases = {
        {"01:30:00", 5400}, {"1:30:00", 0},       {"90:00", 0},   {"01:30:00 and more", 5400},
        {"99-59-59", 359999}, {"00:00:00", 0},    {"", 0},        {"ab:cd:ef", 0},
        {"00:10:00", 600},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertTimeStringToLong(c.text), c.seconds) << c.text;
}

// A text without a zone is taken as UTC and an offset is subtracted: 10:30 at +02:00 is 08:30 UTC,
// and the fraction of a second is dropped. Unlike a duration, an unreadable date is told apart
// from a real one by nullopt, and so is a day or hour that does not exist.
TEST(IapOfferTinyModelTest, DatesInOneCultureAndUtcUnlessTold) {
    const int64_t day = 1767225600;  // 2026-01-01 00:00 UTC
    struct Case {
        const char* text;
        std::optional<int64_t> utc;
    };
    const std::vector<Case> cases = {
        {"2026-01-01T00:00:00", day},
        {"2026-01-01 10:30:15", day + 37815},
        {"2026-01-01T10:30:00Z", day + 37800},
        {"2026-01-01T10:30:00.250+02:00", day + 37800 - 7200},
        {"2026-01-01", day},
        {"01/01/2026 10:30:00", day + 37800},
        {"01/01/2026", day},
        {"2026-02-30T00:00:00", std::nullopt},
        {"1.1.2026 10:30", std::nullopt},
        {"tomorrow", std::nullopt},
        {"", std::nullopt},
        {"2026-01-01T25:00:00", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseOfferDateTime(c.text), c.utc) << c.text;
}

TEST(IapOfferTinyModelTest, ValueRulesAndDefaults) {
    // The criterion may be its number written as text, here "0" for Permanent. Booleans and
    // integers are likewise accepted as text, and one list may mix both forms, as the two
    // quantities show.
    Json entry = Entry("0");
    entry["is_enabled"] = "true";
    entry["occurrence"] = {{"display_order", "42"}, {"notification_bar", true}};
    entry["benefits"] = {{"bottlecaps_items", Json::array({{{"quantity", 500}}, {{"quantity", "20"}}})}};
    const IapOfferTinyModel offer(entry);
    EXPECT_EQ(offer.offerId, "summer");
    EXPECT_TRUE(offer.isEnabled);
    EXPECT_FALSE(offer.isTestMode);
    EXPECT_EQ(offer.productCategory, IAPManager::ProductCategory::Bundle);
    EXPECT_EQ(offer.conditionsTinyModel.terminationCriterion, OfferTerminationCriterion::Permanent);
    EXPECT_EQ(offer.conditionsTinyModel.offerDuration, "02:00:00");
    EXPECT_EQ(offer.occurrenceTinyModel.displayOrder, 42);
    EXPECT_TRUE(offer.occurrenceTinyModel.notificationBar);
    ASSERT_EQ(offer.benefitsTinyModel.bottleCapsItems.size(), 2u);
    EXPECT_EQ(offer.benefitsTinyModel.bottleCapsItems[1].ItemQuantity, 20);
    EXPECT_TRUE(offer.benefitsTinyModel.vipItems.empty());
    EXPECT_FALSE(offer.discountTinyModel.discountDuration.has_value());
    EXPECT_FALSE(offer.discountTinyModel.isTerminated);

    // Without their members the switches are off, the order is 0 and the lists are empty.
    const IapOfferTinyModel bare(Entry());
    EXPECT_FALSE(bare.isEnabled);
    EXPECT_FALSE(bare.occurrenceTinyModel.inShop);
    EXPECT_FALSE(bare.occurrenceTinyModel.popup);
    EXPECT_FALSE(bare.occurrenceTinyModel.notificationBar);
    EXPECT_EQ(bare.occurrenceTinyModel.displayOrder, 0);
    EXPECT_TRUE(bare.benefitsTinyModel.boostItems.empty());
    // Equals refuses to compare by throwing, even when given the object itself.
    EXPECT_THROW((void)bare.Equals(&bare), std::logic_error);
}

// A case without a key puts its value into the criterion; a case with a key replaces that member,
// or removes it when the value is null.
TEST(IapOfferTinyModelTest, RequiredMembersEndTheReading) {
    struct Case {
        const char* what;
        const char* key;
        Json value;
    };
    const std::vector<Case> cases = {
        {"criterion in lower case", nullptr, "permanent"},
        {"criterion out of range", nullptr, "5"},
        {"unknown category", "product_category", "gems"},
        {"unknown product type", "product_type", "gift"},
        {"no payout type", "payout_type", nullptr},
    };
    for (const Case& c : cases) {
        // The value is read as text just for cases without a key, so the null of the last case
        // never reaches get, which would throw a different exception.
        Json entry = c.key ? Entry() : Entry(c.value.get<std::string>());
        if (c.key) {
            if (c.value.is_null()) {
                entry.erase(c.key);
            } else {
                entry[c.key] = c.value;
            }
        }
        // Braces are needed: with parentheses the statement would declare a variable named entry
        // instead of building a record from it.
        EXPECT_THROW(IapOfferTinyModel{entry}, std::invalid_argument) << c.what;
    }
    // The counterpart to the first case: the same kind of name in its exact case is accepted.
    EXPECT_EQ(IapOfferTinyModel(Entry("RepetitiveEvent")).conditionsTinyModel.terminationCriterion,
              OfferTerminationCriterion::RepetitiveEvent);
}

}  // namespace
}  // namespace game
