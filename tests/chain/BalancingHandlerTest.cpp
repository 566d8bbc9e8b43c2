/*
 * Checks the lookups and price calculations of BalancingHandler, and the parameters that publish
 * its values, against tables small enough to work out by hand. SetUp writes the tables and lets
 * the fixture's Start load them; a test then builds models with Model and passes them to the
 * handler. Multiplicator, cash and chips are fixture members which the handler reads through
 * callbacks, so a test changes them by plain assignment, even after Start. The last test needs no
 * tables, as it only covers how numbers, names and units turn into text.
 */
#include <string>
#include <vector>

#include "BalancingTablesFixture.h"
#include "chain/GenericParameter.h"
#include "chain/ProductiveEntityControl.h"

namespace game::testing {
namespace {

using Type = ProductiveEntityModel::ProductiveType;
using P = ParameterLookup::ParameterType;

// Small made-up tables: farm levels 0 to 4 and floors 0 to 3, one or two rows for the others.
class BalancingHandlerTest : public BalancingTablesTest {
protected:
    void SetUp() override {
        // Level 2 reads: performance 200, price 20, cumulated price 20, 2 caps, 2 chips, next
        // boost at 10, 3 farmers, harvest time 2, walking speed 3, volume 20. The expected prices
        // come from the cumulated column, which is still 0 at level 1: from there one step costs
        // 20, two cost 60 and three cost 140.
        Write("farminputdata", "farm",
              "h\n"
              "0;0;0;0;0;0;0;0;0;1;1;2;3;10;0\n"
              "1;100;0;10;0;0;0;1;1;10;3;2;3;10;0\n"
              "2;200;0;20;0;20;0;2;2;10;3;2;3;20;0\n"
              "3;400;0;40;0;60;0;3;3;25;4;1.5;3;40;0\n"
              "4;800;0;80;0;140;0;4;4;25;5;1;3;80;0\n");
        // Floor 3 is the only one with factors other than 1: costs times 2 and performance times
        // 1.5. Floor 1 is the only barrier. Changing a factor here changes the expected numbers in
        // several tests.
        Write("farminputdata", "farm_number",
              "h\n"
              "0;1;0;1;0;0;0;0;;0;0;0;0;0\n"
              "1;1;0;1;0;100;0;0;;30;5;1;1;9\n"
              "2;1;0;1;0;200;0;20;;0;0;0;0;0\n"
              "3;2;0;1.5;0;300;0;30;;0;0;0;0;0\n");
        Write("pumpinputdata", "pump", "h\n0;5;0;0;0;0;0;0;0;2;4;20;0\n1;5;0;0;0;0;0;0;0;2;4;20;0\n");
        Write("pumpinputdata", "cave_number", "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n");
        Write("productioninputdata", "production",
              "h\n0;20;0;0;0;0;0;0;0;2;1;0;1;0;2;3;100;0\n1;20;0;5;0;5;0;0;0;2;1;0;1;0;2;3;100;0\n");
        Write("elevatorinputdata", "transport",
              "h\n0;3;0;0;0;0;0;0;0;2;2;100;0;10;0\n1;3;0;7;0;7;0;0;0;2;2;100;0;10;0\n");
        // A fatal failure in SetUp makes the test framework skip the test body, which would
        // otherwise use a null tables pointer.
        ASSERT_TRUE(Start());
    }

    // Kept until the test ends: parameters hold a reference to it.
    ProductiveEntityModel& Model(Type type, int32_t number, int32_t level) {
        // The vector holds pointers, so the models stay where they are when it grows and
        // references returned earlier remain valid.
        models.push_back(std::make_unique<ProductiveEntityModel>(type, number, PcId()));
        models.back()->entityLevel.SetValue(level);
        return *models.back();
    }
    std::vector<std::unique_ptr<ProductiveEntityModel>> models;
};

TEST_F(BalancingHandlerTest, RowsAreClampedIntoTheTable) {
    struct Case {
        int32_t level;
        double performance;
    };
    // Level 9 and INT32_MAX read the last row, level 4, and -5 reads row 0.
    for (const Case c : {Case{1, 100}, Case{4, 800}, Case{9, 800}, Case{-5, 0}, Case{INT32_MAX, 800}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(tables->GetGigaValue(P::TotalPerformance, Model(Type::StandardFarm, 0, c.level)),
                  GigaNumber(c.performance));
    }
    // A floor number past the depth table reads its last row (factor 1.5).
    EXPECT_EQ(tables->GetGigaValue(P::TotalPerformance, Model(Type::StandardFarm, 40, 1)), GigaNumber(150));
    EXPECT_EQ(tables->GetEntityCosts(Model(Type::StandardFarm, 40, 1)), GigaNumber(300));
    // Floor -1 reads row 0 of the depth table.
    EXPECT_EQ(tables->GetEntityCostsBottleCaps(Model(Type::StandardFarm, -1, 1)), 0);
    EXPECT_EQ(tables->getCostDepthFactor(Type::StandardFarm, 99), GigaNumber(2));
    // Clamping applies to rows only: a column that the kind does not have throws.
    EXPECT_THROW((void)tables->GetFloatValue(P::Speed, Type::StandardFarm, 0, 1), std::out_of_range);
}

TEST_F(BalancingHandlerTest, DepthFactorAndChainMultiplicatorScaleThePerformanceLikeColumns) {
    multiplicator = 2;
    const auto& floor3 = Model(Type::StandardFarm, 3, 1);
    // 100 from the level row × 1.5 for floor 3 × multiplicator 2. The volume is scaled the same
    // way, 10 × 1.5 × 2 = 30, while the time and the walking speed stay as the table has them.
    EXPECT_EQ(tables->GetPerformance(floor3), GigaNumber(300));
    EXPECT_EQ(tables->GetGigaValue(P::HarvestVolume, floor3), GigaNumber(30));
    EXPECT_FLOAT_EQ(tables->GetFloatValue(P::HarvestSpeed, floor3), 2.0f);
    EXPECT_FLOAT_EQ(tables->GetFloatValue(P::WalkingSpeed, floor3), 3.0f);
    // Costs take the cost depth factor, never the multiplicator.
    EXPECT_EQ(tables->GetUpgradeCosts(Type::StandardFarm, 3, 1, 2), GigaNumber(120));
    // The transport has no depth factor.
    EXPECT_EQ(tables->GetGigaValue(P::LoadingSpeed, Model(Type::StandardTransport, 3, 1)), GigaNumber(20));
    EXPECT_EQ(tables->GetUpgradeCosts(Type::StandardTransport, 3, 0, 1), GigaNumber(7));
    // Depth-related columns ignore the level.
    EXPECT_EQ(tables->GetLongUpgradeValueAdaption(P::BarrierTime, Type::StandardFarm, 1, 1, 3), 0);
    EXPECT_TRUE(tables->GetIsBarrier(Model(Type::StandardFarm, 1, 4)));
    EXPECT_FALSE(tables->GetIsBarrier(Type::StandardFarm, 2));
    EXPECT_EQ(tables->GetLongValue(P::BarrierTime, Type::StandardFarm, 1, 0), 1800);
}

TEST_F(BalancingHandlerTest, SmallResultsRoundToWholeNumbersHalvesToEven) {
    struct Case {
        double in, out;
    };
    // Ties go to the even neighbour: 999.5 to 1000, but 998.5 to 998. 1234.5 is large enough to
    // keep its fraction.
    for (const Case c : {Case{999.5, 1000}, Case{998.5, 998}, Case{0.5, 0}, Case{0.4, 0}, Case{1234.5, 1234.5}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(BalancingHandler::RoundSmallNumbers(GigaNumber(c.in)), GigaNumber(c.out));
    }
}

// The largest step is the last one whose price, and every smaller step's, the cash pays: checked at
// each price and just below it, on floors with and without a cost factor.
TEST_F(BalancingHandlerTest, TheLargestPayableStepAgreesWithTheStepPrices) {
    // Floor 40 reads the last depth row, so it has to behave like floor 3.
    for (const int32_t floor : {0, 1, 3, 40}) {
        for (int32_t level = 0; level <= 4; ++level) {
            auto& model = Model(Type::StandardFarm, floor, level);
            std::vector<GigaNumber> cashes{GigaNumber(), GigaNumber(1e12)};
            // From level 1 upwards some of these steps go past level 4, where the price stops
            // rising; from level 4 the prices are zero.
            for (int32_t steps = 1; steps <= 4; ++steps) {
                const GigaNumber price = tables->GetUpgradeCosts(Type::StandardFarm, floor, level, steps);
                cashes.push_back(price);
                // The guard keeps the cash from turning negative when the price is zero.
                if (GigaNumber(1) < price) cashes.push_back(price - GigaNumber(1));
            }
            for (const GigaNumber& cash : cashes) {
                SCOPED_TRACE(std::to_string(floor) + " " + std::to_string(level) + " " + std::to_string(cash.ToDouble()));
                int32_t expected = 0;
                // The bound on the level is what ends this loop for rich players: past level 4 the
                // price no longer changes, so cash that pays it once would pay it for any number
                // of steps.
                while (level + expected < 4 &&
                       !(cash < tables->GetUpgradeCosts(Type::StandardFarm, floor, level, expected + 1)))
                    ++expected;
                EXPECT_EQ(tables->GetMaxUpgradeStep(model, cash), expected);
            }
        }
    }
}

TEST_F(BalancingHandlerTest, UpgradeCostsAndTheLargestPayableStep) {
    // No level is left above 4, so the price is zero. The next two calls stop at level 4 as well:
    // 140 − 20 = 120 from level 2, and 140 − 0 from level 1, where the huge step count must not
    // overflow.
    EXPECT_EQ(tables->GetUpgradeCosts(Type::StandardFarm, 0, 4, 5), GigaNumber());
    EXPECT_EQ(tables->GetUpgradeCosts(Type::StandardFarm, 0, 2, 9), GigaNumber(120));
    EXPECT_EQ(tables->GetUpgradeCosts(Type::StandardFarm, 0, 1, INT32_MAX), GigaNumber(140));
    struct Case {
        int32_t level;
        double cash;
        float multiplier;
        int32_t steps;
    };
    // From level 1 the steps cost 20, 60 and 140 in total. Cash 59 falls just short of the second
    // step; at half price that step costs 30 and is paid exactly. With the multiplier clamped,
    // cash 1 pays for two steps but not three, so the price has not dropped to zero.
    const Case cases[] = {
        {1, 59, 1, 1},      {1, 10, 1, 0},   {1, 1e9, 1, 3}, {4, 1e9, 1, 0},
        {1, 30, 0.5f, 2},   // half price
        {1, 1, 0.0f, 2},    // a discount of 1 is clamped: prices stay above zero
        {1, 1, -3.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.cash) + " " + std::to_string(c.multiplier));
        auto& model = Model(Type::StandardFarm, 0, c.level);
        // The handler takes the discount from the model's own cost parameter, so it has to be in
        // place before the step is asked for.
        model.upgradeCosts = std::make_unique<GigaCostParameter>(model, false, tables);
        model.upgradeCosts->SetBoostValue(c.multiplier, false);
        EXPECT_EQ(tables->GetMaxUpgradeStep(model, GigaNumber(c.cash)), c.steps);
        model.upgradeCosts->UpdateParameter(1);
        EXPECT_FALSE(model.upgradeCosts->currentValue < GigaNumber());
    }
    // Without a cash argument the handler asks the cashOf callback, which returns this member.
    cash = GigaNumber(59);
    EXPECT_EQ(tables->GetMaxUpgradeStep(Model(Type::StandardFarm, 0, 1)), 1);
    // Level 3 is the first to perform 400, and two steps from level 1 cost 60. In the next check
    // the model already performs more than the target, so nothing is due.
    EXPECT_EQ(tables->GetUpgradeCostsToTargetPerformance(Model(Type::StandardFarm, 0, 1), GigaNumber(400)),
              GigaNumber(60));
    EXPECT_EQ(tables->GetUpgradeCostsToTargetPerformance(Model(Type::StandardFarm, 0, 3), GigaNumber(50)),
              GigaNumber());
}

TEST_F(BalancingHandlerTest, BoostsAndRewards) {
    // Column 1, 10, 10, 25, 25.
    EXPECT_EQ(tables->CalculateLastBoostLevel(Type::StandardFarm, 4), 10);
    EXPECT_EQ(tables->CalculateLastBoostLevel(Type::StandardFarm, 2), 0);
    EXPECT_EQ(tables->CalculateLastBoostLevel(Type::StandardFarm, 25), 10);  // past the column
    EXPECT_EQ(tables->CalculateLastBoostLevel(Type::StandardFarm, -1), 0);
    // Level 0's next boost is level 1, whose previous level performs 0: no jump rather than a fault.
    EXPECT_FLOAT_EQ(tables->GetNextBoostLevelBoost(Model(Type::StandardFarm, 0, 0)), 0.0f);
    // The jump is 800 / 400 − 1 = 1. Level 10 is first brought down to row 4 and only then
    // compared with the row before it; clamping both 10 and 9 would compare row 4 with itself and
    // give 0.
    EXPECT_FLOAT_EQ(tables->GetNextBoostLevelBoost(Model(Type::StandardFarm, 0, 1)), 1.0f);  // 10 reads row 4
    EXPECT_EQ(tables->GetNextBoostLevelBottleCapsReward(Model(Type::StandardFarm, 0, 0)), 1);

    const auto& model = Model(Type::StandardFarm, 0, 4);
    // The second argument is the level already rewarded: levels 3 and 4 add up to 3 + 4 = 7, and
    // starting from 4 leaves nothing.
    EXPECT_EQ(tables->GetBottleCapsReward(model, 2), 7);
    // The chips column holds the same numbers as the caps, but counts as zero while chips are
    // disabled.
    EXPECT_EQ(tables->GetChipsReward(model, 2), 0);
    EXPECT_EQ(tables->GetNextBoostLevelChipsReward(Model(Type::StandardFarm, 0, 0)), 0);
    chips = true;
    EXPECT_EQ(tables->GetChipsReward(model, 2), 7);
    EXPECT_EQ(tables->GetBottleCapsReward(model, 4), 0);
    EXPECT_EQ(tables->GetBottleCapsReward(model, INT32_MIN), 10);  // every level once, quickly
    EXPECT_EQ(tables->GetMaxWorkers(ProductiveEntityControl(Type::StandardFarm, 0)), 5);
    EXPECT_EQ(tables->GetMaxEntityNumber(Type::StandardFarm), 4);
    // No depth table is loaded for the factory, so it has no entity numbers.
    EXPECT_EQ(tables->GetMaxEntityNumber(Type::StandardFactory), 0);
    EXPECT_TRUE(tables->GetIsMaxLevel(model));
}

TEST_F(BalancingHandlerTest, ParametersPublishTheirPairs) {
    auto& model = Model(Type::StandardFarm, 0, 1);
    FloatUpgradableParameter harvest(P::HarvestSpeed, model, false, tables);
    EXPECT_EQ(harvest.GetName(), "Harvest Speed");
    EXPECT_EQ(harvest.GetUnit(), "/s");
    std::vector<std::pair<float, float>> latest, later;
    // With true the subscriber gets the present pair at once, with false only later changes. The
    // present pair is 0 and 0, because the parameter was built with false and has not been
    // computed yet.
    auto a = harvest.ChangeAsObservable(true).Subscribe([&](const auto& p) { latest.emplace_back(p.currentValue, p.upgradeValue); });
    auto b = harvest.ChangeAsObservable(false).Subscribe([&](const auto& p) { later.emplace_back(p.currentValue, p.upgradeValue); });
    EXPECT_EQ(latest, (std::vector<std::pair<float, float>>{{0, 0}}));
    EXPECT_TRUE(later.empty());

    harvest.SetBoostValue(1, true);  // unchanged: no recompute
    EXPECT_EQ(later.size(), 0u);
    // The second argument asks for a recompute. With false the boosted flag changes at once, but
    // the values wait for the next UpdateParameter.
    harvest.SetBoostValue(1.5f, false);
    EXPECT_TRUE(harvest.GetIsBoosted().Value());
    EXPECT_EQ(later.size(), 0u);
    // Two steps from level 1 lead to level 3, whose harvest time is 1.5. The upgrade value is the
    // difference to that level, so it is negative where times get shorter.
    model.selectedUpgradeStep.SetValue(2);
    harvest.UpdateParameter(1);
    ASSERT_EQ(later.size(), 1u);
    EXPECT_FLOAT_EQ(later[0].first, 3.0f);    // 1.5 × 2 s
    EXPECT_FLOAT_EQ(later[0].second, -0.75f);  // 1.5 × (1.5 − 2)

    IntUpgradableParameter workers(P::NumberOfFarmers, model, true, tables);
    workers.SetBoostValue(2, true);
    // The boost of 2 does not multiply the head count: level 1 has 3 farmers, and level 3 has 4,
    // which gives the upgrade value 1.
    EXPECT_EQ(workers.currentValue, 3);
    EXPECT_EQ(workers.upgradeValue, 1);

    GigaUpgradableParameter volume(P::HarvestVolume, model, false, tables);
    volume.UpdateParameter(0.5f);  // a tree factor
    // 10 × 0.5 = 5 now. Level 3 would give 40 × 0.5 = 20, hence the upgrade value 15.
    EXPECT_EQ(volume.currentValue, GigaNumber(5));
    EXPECT_EQ(volume.upgradeValue, GigaNumber(15));

    // Two steps are still selected, but level 4 is the last, so the price and the upgrade values
    // must drop to zero.
    model.entityLevel.SetValue(4);
    GigaCostParameter price(model, true, tables);
    volume.UpdateParameter(1);
    workers.UpdateParameter(1);
    harvest.UpdateParameter(1);
    EXPECT_EQ(price.currentValue, GigaNumber());
    EXPECT_EQ(volume.upgradeValue, GigaNumber());
    EXPECT_EQ(workers.upgradeValue, 0);
    EXPECT_FLOAT_EQ(harvest.upgradeValue, 0.0f);
}

TEST(ParameterTextsTest, NumbersReadAsDecimalsHalvesToEven) {
    struct Case {
        float value;
        const char* text;
    };
    // Values below 10 keep two decimals, those below 100 one and larger ones none, with trailing
    // zeros dropped. The float nearest to 99.95 lies slightly below it and would round to 99.9;
    // reading it as the decimal 99.95 makes it a tie, which goes to 100.
    for (const Case c : {Case{12.25f, "12.2"}, Case{7.125f, "7.12"}, Case{150.5f, "150"}, Case{0.004f, "0"},
                         Case{0.1f, "0.1"}, Case{99.95f, "100"}, Case{3.0f, "3"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ParameterTexts::ToText(c.value), c.text);
    }
    EXPECT_EQ(ParameterTexts::ToText(int32_t{12}), "12");
    GenericParameter<float>::ValuePair pair(1.0f, 0.004f);
    EXPECT_EQ(pair.UpgradeValueToString(), "0");
    // The sign comes from the value, not from the text, which already shows 0.
    EXPECT_TRUE(pair.IsPositive());
    EXPECT_EQ(ParameterLookup::GetName(P::UpgradeCosts), "");
    EXPECT_EQ(ParameterLookup::GetUnit(P::WalkingSpeed), "m/s");
    EXPECT_EQ(ParameterLookup::GetName(P::CostDepthFactor), "");
}

}  // namespace
}  // namespace game::testing
