/*
 * Checks when a Price can be paid, how exactly its amount is kept and which texts it shows. The
 * currency type decides which balance counts: bottle caps, cash as a GigaNumber, or neither.
 * GigaNumber's second argument counts thousands groups, so GigaNumber(1.5, 1) is 1.5k.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/values/Price.h"
#include "engine/Runtime.h"
#include "ui/localisation/Translator.h"

namespace game {
namespace {

using C = Price::CurrencyType;

TEST(PriceTest, AffordabilityAtTheEdges) {
    struct Case {
        std::string name;
        Price price;
        int64_t caps;
        GigaNumber cash;
        bool possible;
    };
    // Cash tolerates a tiny shortfall within the same thousands group: 1.49999995k pays 1.5k.
    // Across groups it does not: 999.99999995 is refused for 1k. Caps compare exactly, and the
    // last four kinds ignore both balances.
    const std::vector<Case> cases = {
        {"250 caps with 250", Price(C::BottleCaps, int64_t{250}), 250, GigaNumber(), true},
        {"250 caps with 249", Price(C::BottleCaps, int64_t{250}), 249, GigaNumber(), false},
        {"1k cash with 999.99999995", Price(C::Cash, GigaNumber(1.0, 1)), 0, GigaNumber(999.99999995), false},
        {"1k cash with 1k", Price(C::Cash, int64_t{1000}), 0, GigaNumber(1.0, 1), true},
        {"1.5k cash with 1.49999995k", Price(C::Cash, GigaNumber(1.5, 1)), 0, GigaNumber(1.49999995, 1),
         true},
        {"sold out with nothing", Price::SoldOutPrice(), 0, GigaNumber(), true},
        {"own property with nothing", Price::OwnPropertyPrice(), 0, GigaNumber(), true},
        {"ad with nothing", Price(C::Ad, int64_t{5}), 0, GigaNumber(), true},
        {"fiat with nothing", Price(C::Fiat, int64_t{5}), 0, GigaNumber(), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.price.CheckIfAcquisitionIsPossible(c.caps, &c.cash), c.possible) << c.name;
    }
    // Without a shown world there is no cash to pay with.
    EXPECT_FALSE(Price(C::Cash, int64_t{1}).CheckIfAcquisitionIsPossible(0, nullptr));
}

TEST(PriceTest, WholeAmountsKeepOnlyFloatPrecision) {
    // 2^24 = 16777216 is where float stops holding every whole number: 16777217 becomes 16777216.
    const int64_t twoTo24 = int64_t{1} << 24;
    EXPECT_EQ(Price(C::Cash, twoTo24 + 1).value.GetValue(), static_cast<double>(twoTo24));
    Price price(C::BottleCaps, int64_t{0});
    price.SetPrice(twoTo24 + 1);
    EXPECT_EQ(price.value.GetValue(), static_cast<double>(twoTo24));
    // A GigaNumber bypasses the float step, so 16777217 survives here.
    price.SetPrice(GigaNumber(static_cast<double>(twoTo24 + 1)));
    EXPECT_EQ(price.value.GetValue(), static_cast<double>(twoTo24 + 1));
    const Price copy = price.GetCopy();
    EXPECT_EQ(copy.currencyType, C::BottleCaps);
    EXPECT_EQ(copy.value, price.value);
}

TEST(PriceTest, ValueAndDescriptionTexts) {
    engine::Runtime runtime;
    struct Case {
        Price price;
        std::string value;
        std::string description;
    };
    // For caps the value text is the plain whole number, cutting 2.5 to "2" and leaving 1500
    // unshortened, while the description keeps the fraction and shortens to "1.5k". Cash is
    // shortened in both. Fiat gives no text at all, and a sold out price still has the value "0".
    const std::vector<Case> cases = {
        {Price(C::BottleCaps, GigaNumber(2.5)), "2", "2.5 bottle caps"},
        {Price(C::BottleCaps, int64_t{1500}), "1500", "1.5k bottle caps"},
        {Price(C::Cash, int64_t{1500}), "1.5k", "1.5k cash"},
        {Price(C::Fiat, int64_t{3}), "", ""},
        {Price::FreePrice(), "Free", "Free"},
        {Price::SoldOutPrice(), "0", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.price.ToValueString(), c.value) << EnumToString(c.price.currencyType);
        EXPECT_EQ(c.price.ToString(), c.description) << EnumToString(c.price.currencyType);
    }
}

}  // namespace
}  // namespace game
