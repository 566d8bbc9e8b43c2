/*
 * Checks how a span of idle income turns into cash, on a shown card, in a purchase, as a daily
 * reward and in saved benefit records. Income is pushed through the boost environment, and the
 * item's amount is worked out from the latest value and the item's seconds. The fixture adds a
 * wallet environment that notes which item caps were spent on. A purchase needs the item loaded
 * and shown first, whereas a daily reward is collected straight from the control.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/state/InfoBanners.h"
#include "economy/boosts/BoostFixture.h"
#include "economy/items/InstantCashItemControl.h"
#include "economy/items/InstantCashItemTinyModel.h"
#include "economy/wallets/WalletEnvironment.h"
#include "services/events/SupercashEvent.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using State = GenericItemModel::ItemState;

// Keeps just the item text of supercash events, because these tests check how a purchase is
// labelled and not its amount.
class CapsEvents : public WalletEnvironment {
public:
    bool InternetAvailable() const override { return false; }
    std::optional<PcId> ChainOnScreen() const override { return std::nullopt; }
    void RaiseEvent(const GameEvent& e) override {
        if (const auto* s = dynamic_cast<const SupercashEvent*>(&e)) spent.push_back(wallet::ItemText(s->item));
    }
    std::vector<std::string> spent;
};

class InstantCashTest : public testing::BoostGame {
protected:
    InstantCashTest() { WalletEnvironments::SetCurrent(events); }
    // Runs before the members are destroyed, so the environment is withdrawn before the fixture
    // lets go of it.
    ~InstantCashTest() override { WalletEnvironments::SetCurrent(nullptr); }

    // Price and span are independent: the caps decide what is paid, the seconds what is received.
    // The daily reward test passes a price of 0.
    static std::unique_ptr<InstantCashItemModel> Item(const std::string& name, int64_t caps, int64_t seconds) {
        return std::make_unique<InstantCashItemModel>(name, Price(Price::CurrencyType::BottleCaps, caps), seconds,
                                                      ItemCardTypes::PackageSize::M,
                                                      GenericWorldTypes::WorldTheme::Quenchola, "",
                                                      State::BuyableWithBottleCaps);
    }

    std::shared_ptr<CapsEvents> events = std::make_shared<CapsEvents>();
};

TEST_F(InstantCashTest, TheAmountIsTheIdleIncomeOfTheSpanOrTenASecondWithoutIncome) {
    struct Case {
        double income;
        int64_t seconds;
        double amount;
    };
    // Zero or negative income falls back to 10 a second: 43200 s give 432000 and 60 s give 600.
    // Real income is used as it is, even below 10, so 1.5 x 3600 = 5400. A span of 0 pays 0
    // despite the fallback.
    const Case cases[] = {{0, 43200, 432000},       {-5, 60, 600},         {3, 86400, 259200},
                          {1.5, 3600, 5400},        {1e12, 259200, 2.592e17}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.income) + " x " + std::to_string(c.seconds));
        EXPECT_DOUBLE_EQ(InstantCashItemModel::AmountFor(GigaNumber(c.income), c.seconds).GetValue(), c.amount);
    }
}

TEST_F(InstantCashTest, AShownCardFollowsTheIncomeAndABuyPaysTheLastAmount) {
    auto model = Item("1d Instant Cash", 600, 86400);
    InstantCashItemControl control(*model);
    control.OnLoaded();
    control.OnItemIsShown();
    // This is a reference to the card's own settings, so the later checks see each redraw without
    // asking again.
    const ItemCard::Settings& drawn = control.GetItemCard()->GetSettings();
    EXPECT_EQ(drawn.titleText, "1d Instant Cash");
    EXPECT_EQ(drawn.buttonText, "600");
    // No income has been pushed yet, so the fallback applies: 10 x 86400 = 864000.
    EXPECT_EQ(drawn.valueText, GigaNumber(864000.0).ToString());
    // The shown card must follow without being reloaded: 2 x 86400 = 172800.
    boostEnv->income.OnNext(GigaNumber(2.0));
    EXPECT_EQ(drawn.valueText, GigaNumber(172800.0).ToString());

    // One cap short: no cash arrives, and the prompt names the whole price of 600.
    caps.SetValue(599);
    control.GetItemCard()->PressMainButton();
    EXPECT_EQ(cash.Value(), GigaNumber());
    EXPECT_EQ(boostEnv->capsPrompts, std::vector<int64_t>{600});

    caps.SetValue(600);
    control.GetItemCard()->PressMainButton();
    EXPECT_EQ(caps.Value(), 0);
    EXPECT_EQ(cash.Value(), GigaNumber(172800.0));
    ASSERT_FALSE(InfoBanners::Shown().empty());
    EXPECT_EQ(InfoBanners::Shown().back(), "+" + GigaNumber(172800.0).ToString() + " cash");
    // The label takes its hours from the span, 86400 / 3600 = 24, and not from the "1d" in the
    // name.
    EXPECT_EQ(events->spent.back(), "InstantCash24h");
}

// 259200 / 3600 = 72, so a span of several days is still counted in hours.
TEST_F(InstantCashTest, TheThreeDayItemSpendsWithItsHoursInTheLabel) {
    auto model = Item("3d Instant Cash", 10, 259200);
    InstantCashItemControl control(*model);
    control.OnLoaded();
    control.OnItemIsShown();
    caps.SetValue(10);
    control.GetItemCard()->PressMainButton();
    ASSERT_FALSE(events->spent.empty());
    EXPECT_EQ(events->spent.back(), "InstantCash72h");
}

TEST_F(InstantCashTest, ADailyRewardPaysAtLeastOneThousand) {
    struct Case {
        double income;
        bool adBoost;
        double paid;
    };
    // The minimum applies before doubling. An income of 0.001 gives 3.6, which is lifted to 1000
    // and then doubled to 2000; doubling first would give 7.2 and end at 1000.
    for (const Case& c : {Case{0.001, false, 1000}, Case{0.001, true, 2000}, Case{1, false, 3600}, Case{1, true, 7200}}) {
        SCOPED_TRACE(std::to_string(c.income) + (c.adBoost ? " doubled" : ""));
        // The wallet carries over between cases, so it is emptied to make the balance equal this
        // payout alone.
        cash.SetValue(GigaNumber());
        // The income is pushed before the control exists, so the control has to pick up the latest
        // value and not wait for the next one.
        boostEnv->income.OnNext(GigaNumber(c.income));
        auto model = Item("1h", 0, 3600);
        InstantCashItemControl control(*model);
        EXPECT_EQ(control.GetRewardValueString(c.adBoost), GigaNumber(c.paid).ToString());
        control.CollectAsDailyReward(c.adBoost);
        EXPECT_EQ(cash.Value(), GigaNumber(c.paid));
    }
}

TEST_F(InstantCashTest, BenefitRecordsReadBackAndNameTheirKind) {
    // An idle record is described by its duration, with the quantity left empty: 7200 s read as
    // "2h". The fixed record further down does the reverse, with a quantity and a duration of 0.
    const InstantCashItemTinyModel idle(ItemCardTypes::ItemCardType::InstantCashItem, "", true, 7200);
    const Json node = idle.JsonValue();
    EXPECT_EQ(node, Json::parse(R"({"cash_type": "InstantCashItem", "quantity": "", "is_idle_cash": true,
                                   "duration": 7200})"));
    const InstantCashItemTinyModel read(node);
    EXPECT_TRUE(read.Equals(&idle));
    EXPECT_EQ(read.GetIcon(), IconTypes::IconId::IdleIncome);
    EXPECT_EQ(read.ToString(), "2h idle cash");
    const InstantCashItemTinyModel fixed(ItemCardTypes::ItemCardType::InstantCashItem, "1.5k", false, 0);
    EXPECT_FALSE(fixed.Equals(&idle));
    EXPECT_EQ(fixed.ToString(), "1.5k instant cash");
    EXPECT_EQ(fixed.GetIcon(), IconTypes::IconId::Cash);
    Json bad = node;
    // Changing a copy leaves the good record intact. An unknown kind has to throw instead of being
    // read as some default.
    bad["cash_type"] = "Sandwich";
    EXPECT_THROW(InstantCashItemTinyModel{bad}, std::invalid_argument);
}

}  // namespace
}  // namespace game
