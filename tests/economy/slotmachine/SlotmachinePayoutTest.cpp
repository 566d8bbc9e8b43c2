/*
 * Checks how slot machine payouts are drawn and configured: one draw picks a payout type from
 * cumulative odds, a second picks a value class within that type, and the amount follows from the
 * pair. Configs are published as JSON text through a fake remote service. Published before a
 * SlotmachinePayout is built, they set its type odds as well as its class tables; published later,
 * they reach the class tables alone. Draws are scripted where an exact outcome is expected and
 * seeded for the statistical self-test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "economy/slotmachine/SlotmachinePayout.h"
#include "economy/slotmachine/SlotmachineFixture.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "liveops/remoteconfig/FRCHandler.h"
#include "liveops/remoteconfig/RemoteConfigService.h"

namespace game {
namespace {

using PayoutType = SlotmachinePayout::PayoutType;
using PayoutValue = SlotmachinePayout::PayoutValue;

class SlotmachinePayoutTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the service exists when it becomes current.
    // The destructor body in turn runs before the members go, so the service is withdrawn first.
    SlotmachinePayoutTest() { RemoteConfig::SetCurrent(service); }
    ~SlotmachinePayoutTest() override { RemoteConfig::SetCurrent(nullptr); }

    // The text must be stored before the signal, because a payout that already exists reloads in
    // answer to it. A payout built after the call finds the same text when it is constructed.
    void Publish(const std::string& config) {
        service->remote["SLOTMACHINE"] = config;
        FRCHandler::Instance()->newConfigAvailable.SetValue(true);
    }

    std::unique_ptr<engine::Runtime> runtime = std::make_unique<engine::Runtime>();
    std::shared_ptr<FakeRemoteConfigService> service = std::make_shared<FakeRemoteConfigService>();
    testing::ScriptedRandom random;
};

// Builds one type's JSON member. Empty values leave payout_values out altogether, which is a
// different input from an empty table: Entry("idle_cash", 2, "") gives "idle_cash":
// {"probability": 2.000000, "is_Active": true}.
std::string Entry(const std::string& type, double probability, const std::string& values) {
    return "\"" + type + "\": {\"probability\": " + std::to_string(probability) + ", \"is_Active\": true" +
           (values.empty() ? std::string() : ", \"payout_values\": " + values) + "}";
}

TEST_F(SlotmachinePayoutTest, BuiltInTypeOddsAreCumulativeInModelOrder) {
    // The capture has to start before the payout is built, since the config is read during
    // construction.
    engine::LogCapture log;
    SlotmachinePayout payout(random);
    // No remote value is normal: the built-in tables, without a parsing error.
    EXPECT_EQ(log.Count("PARSING ERROR FOR SLOTMACHINE CONFIG"), 0);

    const auto& entries = payout.DistributionFunctionPayoutType();
    const std::vector<PayoutType> order = {PayoutType::IdleCash, PayoutType::BottleCaps, PayoutType::CasinoChips,
                                           PayoutType::Supervisor, PayoutType::Blank};
    // Running sums of the single shares 0.29, 0.11, 0.12, 0.01 and 0.47. The last must reach 1.0,
    // so that a draw below 1 finds an entry.
    const std::vector<double> cumulative = {0.29, 0.40, 0.52, 0.53, 1.0};
    ASSERT_EQ(entries.size(), order.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].Variable(), order[i]) << i;
        EXPECT_NEAR(entries[i].Probability(), cumulative[i], 1e-12) << i;
    }
    struct Case {
        double u;
        PayoutType type;
    };
    // A draw belongs to the first entry whose cumulative value lies above it: 0.525 is past the
    // chips' 0.52 but under 0.53, so it hits the supervisor's band, which is just 0.01 wide.
    for (const Case& c : std::vector<Case>{{0.28, PayoutType::IdleCash},
                                           {0.30, PayoutType::BottleCaps},
                                           {0.525, PayoutType::Supervisor},
                                           {0.6, PayoutType::Blank},
                                           {0.41, PayoutType::CasinoChips}}) {
        EXPECT_EQ(payout.PayoutTypeAt(c.u), c.type) << c.u;
    }
    // A supervisor draw is the jackpot whatever the class draw.
    for (double u : {0.0, 0.5, 0.999}) EXPECT_EQ(payout.Model(PayoutType::Supervisor).PayoutValueAt(u), PayoutValue::Jackpot);
    // The blank's classes sum to 0: nothing matches, LowPayout.
    EXPECT_EQ(payout.Model(PayoutType::Blank).PayoutValueAt(0.0), PayoutValue::LowPayout);
    // These two draws sit on either side of the edge between the low class and the jackpot.
    EXPECT_EQ(payout.Model(PayoutType::IdleCash).PayoutValueAt(0.79), PayoutValue::LowPayout);
    EXPECT_EQ(payout.Model(PayoutType::IdleCash).PayoutValueAt(0.81), PayoutValue::Jackpot);
}

TEST_F(SlotmachinePayoutTest, DrawTakesTypeThenClassFromTheOneGenerator) {
    SlotmachinePayout payout(random);
    // 0.45 lies between 0.40 and 0.52, the chips' band. Swapped, 0.95 would be the type draw and
    // give a blank.
    random.draws = {0.45, 0.95};  // chips, then the chip jackpot
    payout.PickAndSetNextPayout();
    EXPECT_EQ(payout.payoutType, PayoutType::CasinoChips);
    EXPECT_EQ(payout.payoutValue, PayoutValue::Jackpot);
    EXPECT_EQ(payout.Amount(payout.payoutType, payout.payoutValue), 8);
    // An empty script shows that both numbers were used, one for the type and one for the class.
    EXPECT_TRUE(random.draws.empty());
}

TEST_F(SlotmachinePayoutTest, RemoteTablesAreNormalisedAndZeroSumsFallBack) {
    // Probability 2 for each of the five types: as 1 each, a fifth apiece.
    const std::string values =
        R"({"low_payout": {"value": 5, "probability": 3}, "high_payout": {"value": 50, "probability": 1},
            "jackpot": {"value": 500, "probability": 0}, "no_payout": {"value": 0, "probability": 0}})";
    std::string config = "{\"payouts_config\": {" + Entry("idle_cash", 2, "") + ", " + Entry("casino_chips", 2, values) +
                         ", " + Entry("bottle_caps", 2, values) + ", " + Entry("supervisor", 2, values) + ", " +
                         Entry("blank", 2, values) + "}}";
    Publish(config);
    SlotmachinePayout payout(random);
    const auto& entries = payout.DistributionFunctionPayoutType();
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_NEAR(entries[i].Probability(), 0.2 * (i + 1), 1e-12) << i;

    // Idle cash without payout_values: every amount and class probability 0, so LowPayout of 0.
    SlotmachinePayoutModel& idle = payout.Model(PayoutType::IdleCash);
    for (const auto& [value, p] : idle.GetPayoutValueProbabilities()) {
        EXPECT_EQ(p, 0.0);
        EXPECT_EQ(idle.Amount(value), 0);
    }
    EXPECT_EQ(idle.PayoutValueAt(0.5), PayoutValue::LowPayout);
    // Class odds 3 : 1 normalised.
    SlotmachinePayoutModel& chips = payout.Model(PayoutType::CasinoChips);
    // The weights 3 and 1 add up to 4, so the low class ends at 3 / 4 = 0.75. The jackpot and
    // no-payout classes weigh 0 and take no share.
    EXPECT_EQ(chips.PayoutValueAt(0.74), PayoutValue::LowPayout);
    EXPECT_EQ(chips.PayoutValueAt(0.76), PayoutValue::HighPayout);
    EXPECT_EQ(chips.Amount(PayoutValue::HighPayout), 50);
}

TEST_F(SlotmachinePayoutTest, LaterRemoteChangesReachClassesButNotTypeOdds) {
    // Built before anything is published, so its cumulative type odds come from the built-in
    // tables and must survive the later update.
    SlotmachinePayout payout(random);
    const std::vector<double> before = {0.29, 0.40, 0.52, 0.53, 1.0};
    Publish("{\"payouts_config\": {" +
            Entry("casino_chips", 10, R"({"low_payout": {"value": 7, "probability": 1}})") + "}}");
    EXPECT_EQ(payout.Amount(PayoutType::CasinoChips, PayoutValue::LowPayout), 7);
    // With the low payout as the one class that has any weight, even a draw of 0.99 lands there.
    EXPECT_EQ(payout.Model(PayoutType::CasinoChips).PayoutValueAt(0.99), PayoutValue::LowPayout);
    // The model takes over the raw 10 although the cumulative odds below do not move, so this
    // field and the distribution can differ after an update.
    EXPECT_EQ(payout.Model(PayoutType::CasinoChips).payoutTypeProbability, 10);
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(payout.DistributionFunctionPayoutType()[i].Probability(), before[i], 1e-12);
    // Untouched type keeps its built-ins.
    EXPECT_EQ(payout.Amount(PayoutType::BottleCaps, PayoutValue::Jackpot), 140);
}

TEST_F(SlotmachinePayoutTest, BrokenRemoteValuesKeepThePreviousTables) {
    SlotmachinePayout payout(random);
    // Sets a recognisable starting point, an amount of 9 and a class table that yields LowPayout,
    // which each broken text below must leave untouched.
    Publish("{\"payouts_config\": {" +
            Entry("bottle_caps", 1, R"({"low_payout": {"value": 9, "probability": 1}})") + "}}");
    // This reference is kept across the publishes that follow, so an update has to change the
    // model in place, not replace it.
    SlotmachinePayoutModel& caps = payout.Model(PayoutType::BottleCaps);
    ASSERT_TRUE(caps.isActive);
    struct Case {
        const char* what;
        std::string text;
        bool logged;
    };
    // The first three texts cannot be read as a table and must be logged. The last two are
    // readable but bring nothing for bottle caps, so they pass silently.
    const std::vector<Case> cases = {
        {"broken quoting", R"({"payouts_config": {"bottle_caps": {"probability)", true},
        {"top level an array", "[1, 2]", true},
        {"type entry not an object", R"({"payouts_config": {"bottle_caps": 3}})", true},
        {"no payouts_config", R"({"other": 1})", false},
        {"no member for the type", R"({"payouts_config": {"idle_cash": {}}})", false},
    };
    for (const Case& c : cases) {
        // A new capture per case keeps an error logged for one text from counting for the next.
        engine::LogCapture log;
        Publish(c.text);
        EXPECT_EQ(log.Contains("PARSING ERROR FOR SLOTMACHINE CONFIG"), c.logged) << c.what;
        EXPECT_EQ(caps.Amount(PayoutValue::LowPayout), 9) << c.what;
        EXPECT_EQ(caps.PayoutValueAt(0.99), PayoutValue::LowPayout) << c.what;
    }
    // Negative and huge values from outside stay in range.
    Publish("{\"payouts_config\": {" +
            Entry("bottle_caps", 1,
                  R"({"low_payout": {"value": -5, "probability": -1}, "jackpot": {"value": 1e300, "probability": 1}})") +
            "}}");
    // Amounts are clamped to 0 at the bottom and to the largest int64_t at the top: -5 becomes 0,
    // and 1e300, which does not fit, becomes the maximum.
    EXPECT_EQ(caps.Amount(PayoutValue::LowPayout), 0);
    EXPECT_EQ(caps.GetPayoutValueProbabilities().at(PayoutValue::LowPayout), 0.0);
    EXPECT_EQ(caps.Amount(PayoutValue::Jackpot), std::numeric_limits<int64_t>::max());
    // The low class comes first with weight 0 after clamping. A draw of exactly 0.0 must pass over
    // its empty band and reach the jackpot.
    EXPECT_EQ(caps.PayoutValueAt(0.0), PayoutValue::Jackpot);
}

TEST_F(SlotmachinePayoutTest, DrawsThatPayNothingAreStoredAsBlanks) {
    // A remote supervisor table of the high class only, and a chip no-payout.
    Publish("{\"payouts_config\": {" +
            Entry("supervisor", 1, R"({"high_payout": {"value": 1, "probability": 1}})") + ", " +
            Entry("casino_chips", 1, R"({"no_payout": {"value": 0, "probability": 1}})") + "}}");
    SlotmachinePayout payout(random);
    for (double u : {0.5, 0.3}) {  // supervisor, chips (after normalisation)
        // The u of the loop is just a selector: 0.5 takes entry 3, the supervisor, and 0.3 takes
        // entry 2, the chips. Going 0.01 below an entry's cumulative end gives a draw inside its
        // band, without working out the normalised odds here. The second draw, 0.5, then hits the
        // one class that carries weight.
        random.draws = {payout.DistributionFunctionPayoutType()[u > 0.4 ? 3 : 2].Probability() - 0.01, 0.5};
        payout.PickAndSetNextPayout();
        EXPECT_EQ(payout.payoutType, PayoutType::Blank) << u;
    }
    // Whether a pair pays depends on both the type and the class, so the stored type is not enough
    // to tell.
    EXPECT_FALSE(payout.IsPaying(PayoutType::IdleCash, PayoutValue::NoPayout));
    EXPECT_TRUE(payout.IsPaying(PayoutType::Supervisor, PayoutValue::LowPayout));
    EXPECT_TRUE(payout.IsPaying(PayoutType::Supervisor, PayoutValue::Jackpot));
}

TEST_F(SlotmachinePayoutTest, SelfTestLogsEachOutcomeWithItsVerdict) {
    // The fixed seed repeats the same sequence on every run, so 1000 draws with a tolerance of
    // 0.05 give a stable verdict.
    engine::Random seeded(7);
    SlotmachinePayout payout(seeded);
    engine::LogCapture log;
    payout.TestPickPayoutType(1000, 0.05);
    payout.TestPickPayoutValue(PayoutType::Supervisor, 1000, 0.05);
    EXPECT_TRUE(log.Contains(">>> Probability test for PayoutTypes"));
    // The blank's own share is 1.0 - 0.53 = 0.47. The text stops before the measured share, which
    // depends on the sequence drawn.
    EXPECT_TRUE(log.Contains("Blank target : actual 0.47 : "));
    EXPECT_TRUE(log.Contains("> Payout value test for Supervisor"));
    // Supervisor draws are always the jackpot with the built-in table, so here target and measured
    // share are both exactly 1.
    EXPECT_TRUE(log.Contains("Jackpot 1   target : actual 1 : 1    -> ok"));
    EXPECT_FALSE(log.Contains("!!! deviation beyond confidence"));
}

}  // namespace
}  // namespace game
