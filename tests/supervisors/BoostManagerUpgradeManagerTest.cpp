/*
 * Pins the numbers behind managers: rank, durations and boost by level, hire and sale prices, the
 * cumulative tables and the name lists. Most tests call static functions with plain values and
 * need no running game. The one fixture test goes through the instance, whose prices depend on a
 * counter callback that turns a chain and area into a number of cash hires. That number then leads
 * to the same prices as the static table.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "core/values/ObservableType.h"
#include "supervisors/BoostManagerUpgradeManager.h"

namespace game {
namespace {

using Rules = BoostManagerUpgradeManager;
using Area = SupervisorModel::ApplicationField;
using Rank = SupervisorModel::SupervisorRank;
using Type = SupervisorModel::BoostValueType;

TEST(BoostManagerUpgradeManager, RuleBookByLevel) {
    struct Case {
        int32_t level;
        Rank rank;
        const char* position;
        int64_t boost;
        int64_t cooldown;
        float factor;
        float discount;
    };
    // The rows sit on both sides of each rank change: 6 and 7, 12 and 13, 19 and 20. The factor is
    // 1 + 0.5 x level, so level 6 gives 4.0. The discount climbs in equal steps from 0.15 at level
    // 1 to 0.9 at level 20, a step of 0.75 / 19; level 0 lies one step below, at 0.1105263.
    const std::vector<Case> cases = {
        {0, Rank::JuniorManager, "Junior Manager", 90, 300, 1.0f, 0.1105263f},
        {1, Rank::JuniorManager, "Junior Manager", 90, 300, 1.5f, 0.15f},
        {6, Rank::JuniorManager, "Junior Manager", 90, 300, 4.0f, 0.3473684f},
        {7, Rank::SeniorManager, "Senior Manager", 300, 720, 4.5f, 0.3868421f},
        {12, Rank::SeniorManager, "Senior Manager", 300, 720, 7.0f, 0.5842105f},
        {13, Rank::ExecutiveDirector, "Executive Director", 600, 1200, 7.5f, 0.6236842f},
        {19, Rank::ExecutiveDirector, "Executive Director", 600, 1200, 10.5f, 0.8605263f},
        {20, Rank::CEO, "CEO", 900, 2100, 11.0f, 0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(Rules::GetSupervisorRankByLevel(c.level), c.rank);
        EXPECT_EQ(Rules::GetManagementPosition(c.level), c.position);
        EXPECT_EQ(Rules::GetCurrentBoostDuration(c.level), c.boost);
        EXPECT_EQ(Rules::GetCurrentCooldownDuration(c.level), c.cooldown);
        EXPECT_FLOAT_EQ(Rules::GetCurrentBoostValue(c.level, Type::Performance), c.factor);
        // The expected discounts are rounded to seven decimals, hence a tolerance instead of float
        // equality.
        EXPECT_NEAR(Rules::GetCurrentBoostValue(c.level, Type::Money), c.discount, 1e-5);
    }
    EXPECT_EQ(Rules::GetManagerSupercashPurchsePrice()->Value(), 300);
    EXPECT_EQ(Rules::SHUFFLE_SUPERCASH_PRICE, 15);
}

// A damaged record's level never makes a discount reach 1 (a cost of 0 or below) nor a factor reach 0
// (a division by zero in the step times).
TEST(BoostManagerUpgradeManager, DamagedLevelsKeepDiscountsBelowOneAndFactorsPositive) {
    // Extending the discount's straight line shows why these levels matter: -3 is the first to
    // fall below 0 (0.15 - 4 x 0.0394737 = -0.008), and 21 the first to pass 0.9. The int32_t
    // limits also catch level arithmetic that would overflow before any clamping.
    for (int32_t level :
         {-3, -1000, std::numeric_limits<int32_t>::min(), 21, std::numeric_limits<int32_t>::max()}) {
        SCOPED_TRACE(level);
        const float discount = Rules::GetCurrentBoostValue(level, Type::Money);
        EXPECT_GE(discount, 0.0f);
        EXPECT_LE(discount, 0.9f);
        EXPECT_GE(Rules::GetCurrentBoostValue(level, Type::Performance), 1.0f);
    }
    EXPECT_EQ(Rules::ClampDiscount(1.0f), 0.9f);
    // NaN compares false with everything, so a clamp built on comparisons alone can let it
    // through; here it has to become no discount.
    EXPECT_EQ(Rules::ClampDiscount(std::nanf("")), 0.0f);
    EXPECT_EQ(Rules::ClampDiscount(-0.5f), 0.0f);
}

TEST(BoostManagerUpgradeManager, CashHirePricesByAreaAndHireCount) {
    struct Case {
        Area area;
        int32_t hires;
        double price;
    };
    // Prices depend on the area as well as the count: one earlier hire makes the next cost 400 for
    // Farm but 3000 for Pump. A negative count is priced like 0 hires, and an area value outside
    // the named ones costs 0.
    const std::vector<Case> cases = {
        {Area::Farm, 0, 150},         {Area::Farm, 1, 400},        {Area::Farm, 2, 1000},
        {Area::Farm, 3, 3000},        {Area::Farm, 4, 7500},       {Area::Farm, 5, 30000},
        {Area::Farm, 6, 50000},       {Area::Farm, 7, 3e6},        {Area::Farm, 8, 3e8},
        {Area::Pump, 0, 150},         {Area::Pump, 1, 3000},       {Area::Pump, 2, 30000},
        {Area::Pump, 3, 3e6},         {Area::Pump, 6, 3e12},       {Area::Transport, 0, 300},
        {Area::Transport, 3, 30000},  {Area::Transport, 4, 3e6},   {Area::Production, 1, 1000},
        {Area::Production, 2, 3000},  {Area::Production, 6, 3e10}, {Area::Farm, -1, 150},
        {static_cast<Area>(9), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.area) + " after " + std::to_string(c.hires));
        // The tolerance scales with the price, as a fixed one would be too strict at 3e12 or too
        // loose at 150. For the row with price 0 it is 0 too, so that result must be exact.
        EXPECT_NEAR(Rules::CashHirePrice(c.area, c.hires).ToDouble(), c.price, c.price * 1e-12);
    }
}

TEST(BoostManagerUpgradeManager, SalePriceFollowsTheCohortsHirePrice) {
    // Level 6, one function, one cash hire in the farm cohort: 400 / 100 x 0.6.
    EXPECT_NEAR(Rules::SalesPrice(6, 1, Rules::CashHirePrice(Area::Farm, 1)).ToDouble(), 2.4, 1e-9);
    // The seventh farm hire raises every farm sale price sixty-fold.
    const double before = Rules::SalesPrice(9, 2, Rules::CashHirePrice(Area::Farm, 6)).ToDouble();
    // Level and function count are the same in both calls and cancel out in the ratio, leaving 3e6
    // / 50000 = 60.
    const double after = Rules::SalesPrice(9, 2, Rules::CashHirePrice(Area::Farm, 7)).ToDouble();
    EXPECT_NEAR(after / before, 60.0, 1e-9);
}

// Has its own suite name because GoogleTest does not allow TEST and TEST_F to share one.
class BoostManagerUpgradeManagerInGame : public testing::TestGame {};

// The chain's cohort answers the cash-hire count; a chain without one costs and pays nothing.
TEST_F(BoostManagerUpgradeManagerInGame, PricesAskTheCohortOfTheChain) {
    Rules& rules = *Rules::Instance();
    EXPECT_TRUE(rules.IsLoaded());
    const PcId chain;
    // No counter has been set by this test yet, and the price must already be zero instead of
    // failing.
    EXPECT_TRUE(rules.GetManagerPurchasePrice(chain, Area::Farm).IsZero());

    rules.SetCashHireCounter([](const PcId&, Area area) -> std::optional<int32_t> {
        // No value means the chain has no cohort for the area, which differs from a count of 0: a
        // first Transport hire would cost 300, while a missing cohort costs nothing.
        if (area == Area::Transport) return std::nullopt;
        return 1;
    });
    // The counter answers 1 for Farm, so this is the table's price after one hire, 400, and the
    // sale price below follows from it as 400 / 100 x 0.6.
    EXPECT_NEAR(rules.GetManagerPurchasePrice(chain, Area::Farm).ToDouble(), 400, 1e-9);
    EXPECT_NEAR(rules.GetManagerSalesPrice(6, 1, chain, Area::Farm).ToDouble(), 2.4, 1e-9);
    EXPECT_TRUE(rules.GetManagerPurchasePrice(chain, Area::Transport).IsZero());
    EXPECT_TRUE(rules.GetManagerSalesPrice(6, 1, chain, Area::Transport).IsZero());
}

TEST(BoostManagerUpgradeManager, DistributionsAreCumulativeEndingInExactlyOne) {
    for (const auto* table : {&Rules::distributionFunctionManagerCashLevels(),
                              &Rules::distributionFunctionManagerSupercashLevels(),
                              &Rules::distributionNumberOfBoostFunctions()}) {
        // Must abort the test on failure, since back() on an empty table is undefined.
        ASSERT_FALSE(table->empty());
        // Compared exactly on purpose: a running sum can end a rounding step short of 1, which
        // would leave a gap above the last entry.
        EXPECT_EQ(table->back().Probability(), 1.0);
        // Running sums of the weights may pass 1 by a rounding step before the last entry.
        for (size_t i = 1; i < table->size(); ++i) {
            EXPECT_LE((*table)[i - 1].Probability(), (*table)[i].Probability() + 1e-12);
        }
    }
    // Four functions leave 0.03 for five.
    const auto& counts = Rules::distributionNumberOfBoostFunctions();
    // Entries are cumulative, so index 3 holds the chance of four functions or fewer, not of
    // exactly four.
    EXPECT_NEAR(counts[3].Probability(), 0.97, 1e-12);
    EXPECT_EQ(counts[4].Variable(), 5);
}

TEST(BoostManagerUpgradeManager, NameListsHaveTheirCountsAndOnlyTheThreeRepeatedFemaleNames) {
    const auto& male = Rules::maleNames();
    EXPECT_EQ(male.size(), 197u);
    EXPECT_EQ(std::set<std::string>(male.begin(), male.end()).size(), 197u);

    const auto& female = Rules::femaleNames();
    // Three names occur twice, so the 186 entries hold 183 different names.
    EXPECT_EQ(female.size(), 186u);
    std::map<std::string, int> seen;
    for (const std::string& n : female) ++seen[n];
    std::set<std::string> twice;
    for (const auto& [n, count] : seen) {
        // A third copy would fail here, and would also drop the name from the set compared below,
        // which takes exact pairs.
        EXPECT_LE(count, 2) << n;
        if (count == 2) twice.insert(n);
    }
    EXPECT_EQ(twice, (std::set<std::string>{"Carol", "Elizabeth", "Mia"}));
    for (const auto* list : {&male, &female}) {
        for (const std::string& n : *list) EXPECT_FALSE(n.empty());
    }
}

}  // namespace
}  // namespace game
