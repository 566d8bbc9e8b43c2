/*
 * Exercises the testing tools that change wallets, prestige factor and feature toggles, calling
 * them directly on the running game. Each test puts the relevant state in place, calls a tool
 * through Tools() and reads the result back from the counters, metrics or toggles the game itself
 * uses. Bad input and a disabled test mode are covered as well, where the state must stay as it
 * was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../RunningGameFixture.h"
#include "chain/GenericPCMetrics.h"
#include "core/state/InfoBanners.h"
#include "economy/wallets/ChipsCounter.h"
#include "economy/wallets/MoneyCounter.h"
#include "economy/wallets/SupercashCounter.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "services/testmode/TestingModalManager.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

class TestingModalManagerTest : public testing::RunningGameTest {
protected:
    TestingModalManager& Tools() { return *root->testingModalManager; }
    // Looks the counter up on each call, so it follows whichever world is current at that moment.
    MoneyCounter& Cash() { return *root->worldsHandler->GetCurrentWorld()->worldMetrics->moneyCounter; }
};

TEST_F(TestingModalManagerTest, TheWalletToolsSetTheBalancesDirectlyAlsoBelowZero) {
    struct Case {
        const char* what;
        int64_t caps, chips;
        std::function<void(TestingModalManager&)> tool;
        int64_t capsAfter, chipsAfter;
    };
    // Each row gives both balances before and after, so a tool that touches the other wallet fails
    // too. Removal does not stop at zero: 5000 - 10000 leaves -5000 caps, and 3 - 10 leaves -7
    // chips.
    const std::vector<Case> cases = {
        {"- 10.000 with 5,000 bottle caps", 5000, 0, [](TestingModalManager& t) { t.RemoveBottleCaps(); }, -5000, 0},
        {"+ 10.000", 5000, 0, [](TestingModalManager& t) { t.AddBottleCaps(); }, 15000, 0},
        {"reset bottle caps", -5000, 7, [](TestingModalManager& t) { t.ResetBottleCaps(); }, 0, 7},
        {"- 10 with 3 chips", 0, 3, [](TestingModalManager& t) { t.removeChips(); }, 0, -7},
        {"+ 10 chips", 0, 3, [](TestingModalManager& t) { t.addChips(); }, 0, 13},
        {"reset chips", 9, -7, [](TestingModalManager& t) { t.resetChips(); }, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        root->SuperCashCounter->SetValue(c.caps);
        root->ChipsCounter->SetValue(c.chips);
        // Cleared after the balances are set, so that reports caused by the setup are not counted
        // against the tool.
        analytics->reports.clear();
        c.tool(Tools());
        EXPECT_EQ(root->SuperCashCounter->Value(), c.capsAfter);
        EXPECT_EQ(root->ChipsCounter->Value(), c.chipsAfter);
        EXPECT_TRUE(analytics->reports.empty());
    }
}

TEST_F(TestingModalManagerTest, TheCashToolsMoveOneBhOfTheWorldOnScreen) {
    const GigaNumber bh(1.0, TestingModalManager::CASH_UNIT_INDEX);
    Cash().SetValue(GigaNumber(500.0));
    Tools().AddCash();
    EXPECT_EQ(Cash().Value(), GigaNumber(500.0) + bh);
    Tools().RemoveCash();
    Tools().RemoveCash();
    // From 500 + bh, two removals lead to 500 - bh. Comparing with plain -bh passes because the
    // 500 is too small to count beside one bh.
    EXPECT_EQ(Cash().Value(), -bh);
    Tools().ResetCash();
    EXPECT_EQ(Cash().Value(), GigaNumber());
}

TEST_F(TestingModalManagerTest, APrestigeFactorThatIsNoNumberShowsTheBannerAndChangesNothing) {
    GenericPCMetrics* metrics = TestingModalManager::CurrentMetrics();
    ASSERT_NE(metrics, nullptr);
    const float before = metrics->prestigeFactor.Value();
    // The list goes beyond plain text. A parser that stops at the first bad character would take
    // "1,5" as 1 and "2x" as 2, C-style parsing also accepts "nan", "inf" and the leading blank of
    // " 2", while "-1" and "0" are proper numbers that are not positive.
    for (const char* bad : {"abc", "", "1,5", "2x", "nan", "inf", "-1", "0", " 2"}) {
        SCOPED_TRACE(bad);
        // Two seconds let the banner of the previous round disappear. Otherwise the exact
        // comparison with a single entry could see an older banner as well.
        runtime->Loop().Advance(2);
        Tools().applyPrestigeFactor(bad);
        EXPECT_EQ(InfoBanners::Shown(), (std::vector<std::string>{"Invalid prestige factor"}));
        EXPECT_EQ(metrics->prestigeFactor.Value(), before);
    }
    runtime->Loop().Advance(2);
    Tools().applyPrestigeFactor("2.5");
    // 2.5 has an exact float representation, so plain equality is enough here.
    EXPECT_EQ(metrics->prestigeFactor.Value(), 2.5f);
    EXPECT_TRUE(InfoBanners::Shown().empty());
}

TEST_F(TestingModalManagerTest, TheSlotMachineSwitchMovesTheChipsAndTheChipShopWithIt) {
    FeatureToggles& toggles = FeatureToggles::Instance();
    // Going on and then off forces at least one real change in each toggle, whatever the
    // configuration started with.
    for (bool on : {true, false}) {
        Tools().setSlotmachineFeatureToggle(on);
        EXPECT_EQ(toggles.ENABLE_SLOTMACHINE.Value(), on);
        EXPECT_EQ(toggles.ENABLE_CHIPS.Value(), on);
        EXPECT_EQ(toggles.ENABLE_CHIPS_SHOP.Value(), on);
    }
}

TEST_F(TestingModalManagerTest, OutsideTestModeTheToolsDoNotOpen) {
    int opened = 0;
    auto subscription = Tools().openRequested.Subscribe([&](const engine::rx::Unit&) { ++opened; });
    // With the dialog marked as available, the test mode toggle is the one condition that differs
    // between the two attempts.
    Tools().SetDialogAvailable(true);
    FeatureToggles::Instance().ENABLE_TEST_MODE = false;
    Tools().OpenTestingModal();
    EXPECT_EQ(opened, 0);
    FeatureToggles::Instance().ENABLE_TEST_MODE = true;
    Tools().OpenTestingModal();
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace game
