/*
 * Checks how candidates for hiring are drawn: level, number and set of boost functions, gender and
 * name. The first tests call the drawing rules directly with a seeded generator and compare many
 * draws with expected shares or with the rules for a valid set. The fixture at the end rolls whole
 * candidates through HireSupervisorControl, which takes no generator argument and so needs one
 * installed as the current one. Since the seeds are fixed, a failure repeats, but adding or
 * reordering draws shifts the later ones too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "engine/Random.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "supervisors/BoostManagerUpgradeManager.h"
#include "supervisors/HireSupervisorControl.h"

namespace game {
namespace {

using Rules = BoostManagerUpgradeManager;
using Area = SupervisorModel::ApplicationField;
using F = SupervisorModel::BoostFunction;
using Gender = SupervisorModel::Gender;
using Mode = HireSupervisorControl::HireMode;
using Set = SupervisorModel::FunctionSet;

// ExpectShares divides by this number, so a loop that fills its counts has to run exactly this
// often.
constexpr int DRAWS = 40000;

// Observed share of each drawn value against the table's weights, within a few standard errors.
void ExpectShares(const std::map<int32_t, int>& seen, const std::map<int32_t, double>& weights) {
    // Only the listed values are compared. A drawn value missing from weights goes unnoticed here,
    // which is why the lowest and highest levels are checked separately.
    for (const auto& [value, weight] : weights) {
        const double share = seen.count(value) ? static_cast<double>(seen.at(value)) / DRAWS : 0.0;
        // With weight 0 a tolerance would let stray draws pass; the value must not come up even
        // once.
        if (weight == 0.0) {
            EXPECT_EQ(share, 0.0) << value;
        } else {
            // The tolerance is four standard errors plus a small constant. For weight 0.14 the
            // standard error is sqrt(0.14 * 0.86 / 40000), about 0.0017, so shares from about
            // 0.133 to 0.147 pass.
            EXPECT_NEAR(share, weight, 4.0 * std::sqrt(weight * (1 - weight) / DRAWS) + 1e-4) << value;
        }
    }
}

TEST(SupervisorCandidates, LevelsAndCountsFollowTheirTables) {
    engine::Random random(20260101);
    std::map<int32_t, int> cash, caps, counts;
    for (int i = 0; i < DRAWS; ++i) {
        ++cash[Rules::PickManagerLevel(Mode::WithCash, random)];
        ++caps[Rules::PickManagerLevel(Mode::WithSupercash, random)];
        // The weights for 1 to 4 add up to 0.97, so the count 5 should be drawn in the remaining
        // 0.03.
        ++counts[Rules::PickNumberOfBoostFunctions(random)];
    }
    // The end levels are rare but come up often enough to rely on: 0.009 of 40000 draws is about
    // 360 for level 16, and 0.003 is about 120 for level 20.
    EXPECT_EQ(cash.begin()->first, 1);
    EXPECT_EQ(cash.rbegin()->first, 16);
    EXPECT_EQ(caps.begin()->first, 6);
    EXPECT_EQ(caps.rbegin()->first, 20);
    ExpectShares(cash, {{1, 0.047}, {2, 0.14}, {4, 0.154}, {10, 0.037}, {16, 0.009}, {17, 0.0}});
    ExpectShares(caps, {{5, 0.0}, {6, 0.05}, {11, 0.182}, {19, 0.003}, {20, 0.003}});
    // The count 5 has weight 0 but takes what the others leave.
    ExpectShares(counts, {{1, 0.665}, {2, 0.25}, {3, 0.05}, {4, 0.005}, {5, 0.03}});
    EXPECT_EQ(Rules::PickManagerLevel(Mode::WithOneArmedBandit, random), 1);
    EXPECT_EQ(Rules::PickManagerLevel(Mode::WithDailyReward, random), 1);
}

TEST(SupervisorCandidates, FunctionSetsKeepTheSingleFunctionAndPoolRules) {
    engine::Random random(7);
    struct Case {
        Mode mode;
        int32_t level;
        bool alwaysSingle;
    };
    // The pairs bracket the level from which a mode gives single functions only: 6 for cash and 11
    // for super cash. The daily reward is single at level 1 already, while the one-armed bandit
    // still varies at level 20.
    const std::vector<Case> cases = {
        {Mode::WithCash, 5, false},       {Mode::WithCash, 6, true},
        {Mode::WithSupercash, 10, false}, {Mode::WithSupercash, 11, true},
        {Mode::WithDailyReward, 1, true}, {Mode::WithOneArmedBandit, 20, false},
    };
    for (const Case& c : cases) {
        for (Area area : {Area::Farm, Area::Pump, Area::Transport, Area::Production}) {
            SCOPED_TRACE(EnumToString(c.mode) + " level " + std::to_string(c.level) + " " +
                         EnumToString(area));
            const Set pool = SupervisorModel::GetAllBoostFunctions(area);
            std::map<size_t, int> sizes;
            bool discountSeen = false;
            for (int i = 0; i < 3000; ++i) {
                const Set functions = Rules::GetInitialBoostFunctionSet(c.mode, area, c.level, random);
                ASSERT_FALSE(functions.empty());
                ++sizes[functions.size()];
                for (F f : functions) EXPECT_TRUE(pool.count(f));
                if (functions.count(F::MoneyDiscount)) {
                    discountSeen = true;
                    EXPECT_EQ(functions.size(), 1u);  // only ever alone
                }
                // The pool includes the discount, which never joins other functions, so the
                // largest set is one short of the pool. For a farm that is 3.
                EXPECT_LE(functions.size(), pool.size() - 1);
            }
            EXPECT_TRUE(discountSeen);  // a single function may be the discount
            if (c.alwaysSingle) {
                // One entry means that the size never varied. As a discount was seen, and it comes
                // only alone, that size is 1.
                EXPECT_EQ(sizes.size(), 1u);
            } else {
                EXPECT_GT(sizes.size(), 1u);
            }
        }
    }
}

// A drawn count of 3 or more takes the whole pool without the discount.
TEST(SupervisorCandidates, LargeCountsTakeTheWholePoolWithoutTheDiscount) {
    engine::Random random(11);
    int full = 0;
    for (int i = 0; i < 4000; ++i) {
        const Set pump = Rules::GetInitialBoostFunctionSet(Mode::WithOneArmedBandit, Area::Pump, 1, random);
        // A pump has two functions besides the discount, so a larger drawn count still ends at 2.
        EXPECT_LE(pump.size(), 2u);
        const Set farm = Rules::GetInitialBoostFunctionSet(Mode::WithOneArmedBandit, Area::Farm, 1, random);
        // Counts of 3, 4 and 5 all end here. By the weights tested above they make up 0.085 of the
        // draws, about 340 of 4000, so full should be far from 0.
        if (farm.size() == 3) {
            ++full;
            EXPECT_EQ(farm, (Set{F::WalkingSpeed, F::HarvestSpeed, F::HarvestVolume}));
        }
    }
    EXPECT_GT(full, 0);
}

TEST(SupervisorCandidates, GenderAndNamesFollowTheFemaleToggle) {
    engine::Random random(3);
    int female = 0;
    std::set<std::string> femaleNamesSeen;
    for (int i = 0; i < 4000; ++i) {
        EXPECT_EQ(Rules::GetGender(false, random), Gender::Male);
        if (Rules::GetGender(true, random) == Gender::Female) ++female;
        const std::string name = Rules::GetManagerName(Gender::Male, random);
        EXPECT_NE(std::find(Rules::maleNames().begin(), Rules::maleNames().end(), name),
                  Rules::maleNames().end());
        femaleNamesSeen.insert(Rules::GetManagerName(Gender::Female, random));
    }
    // The standard error for 4000 draws at one half is about 0.008, so 0.04 allows roughly five of
    // them.
    EXPECT_NEAR(female / 4000.0, 0.5, 0.04);
    for (const std::string& n : femaleNamesSeen) {
        EXPECT_NE(std::find(Rules::femaleNames().begin(), Rules::femaleNames().end(), n),
                  Rules::femaleNames().end());
    }
}

class SupervisorCandidateRoll : public testing::TestGame {
protected:
    // The current generator is shared beyond this fixture, so the destructor takes it out again;
    // otherwise the sequence of seed 99 would run on into later tests.
    SupervisorCandidateRoll() { engine::Random::SetCurrent(std::make_unique<engine::Random>(99)); }
    ~SupervisorCandidateRoll() override { engine::Random::SetCurrent(nullptr); }

    // The name XXX and the empty function set are there to be replaced, which lets a test see that
    // a roll has filled them in.
    std::unique_ptr<SupervisorModel> Candidate(Area area) {
        return std::make_unique<SupervisorModel>("worlds.test.HireControl.cash.", 0, true, "XXX",
                                                 Gender::Male, area, Set{}, PcId());
    }
};

TEST_F(SupervisorCandidateRoll, TheFirstCashCandidateOfEachAreaIsFixed) {
    struct Case {
        Area area;
        Set functions;
        int32_t level;
    };
    const std::vector<Case> cases = {
        {Area::Farm, {F::HarvestSpeed}, 6},
        {Area::Pump, {F::MoneyDiscount}, 4},
        {Area::Transport, {F::TransportSpeed}, 5},
        {Area::Production, {F::MixingTime, F::BatchSize}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.area));
        auto candidate = Candidate(c.area);
        const std::string key = candidate->baseKey;
        // The true asks for the fixed first candidate. Level and functions are then set by the
        // area, whereas the name is only required to differ from XXX.
        HireSupervisorControl::ChangeManagerProperties(*candidate, Mode::WithCash, true);
        EXPECT_EQ(candidate->Functions(), c.functions);
        EXPECT_EQ(candidate->managerLevel.Value(), c.level);
        EXPECT_NE(candidate->name.Value(), "XXX");
        EXPECT_EQ(candidate->baseKey, key);  // a roll keeps the key
        EXPECT_EQ(candidate->boostDuration.Value(), 90);
    }
}

TEST_F(SupervisorCandidateRoll, LaterRollsDrawEverythingAndTheToggleKeepsThemMale) {
    // The toggle belongs to a shared instance and is set to true again on the last line. The
    // checks in between are EXPECTs, so a failed one does not leave the test before that.
    FeatureToggles::Instance().ENABLE_FEMALE_MANAGERS = false;
    auto cash = Candidate(Area::Farm);
    auto caps = Candidate(Area::Farm);
    std::set<int32_t> cashLevels;
    for (int i = 0; i < 400; ++i) {
        HireSupervisorControl::ChangeManagerProperties(*cash, Mode::WithCash, false);
        HireSupervisorControl::ChangeManagerProperties(*caps, Mode::WithSupercash, false);
        cashLevels.insert(cash->managerLevel.Value());
        // 6 is the lowest level that super cash can draw.
        EXPECT_GE(caps->managerLevel.Value(), 6);
        EXPECT_EQ(cash->gender.Value(), Gender::Male);
        EXPECT_EQ(caps->gender.Value(), Gender::Male);
        EXPECT_EQ(cash->boostDuration.Value(), Rules::GetCurrentBoostDuration(cash->managerLevel.Value()));
    }
    // The fixed first farm candidate has level 6 each time; more than five different levels show
    // that later rolls really draw.
    EXPECT_GT(cashLevels.size(), 5u);
    FeatureToggles::Instance().ENABLE_FEMALE_MANAGERS = true;
}

}  // namespace
}  // namespace game
