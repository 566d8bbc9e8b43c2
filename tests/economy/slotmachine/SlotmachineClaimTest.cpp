/*
 * Claims supervisor prizes in a running game and checks that a win turns into real hires. Claim
 * sets the payout by hand in place of a spin, then runs the loop until the asynchronous claim is
 * done. The outcome is read in three places: the returned prize text, the size of the farm cohort
 * and the events collected by the fixture.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../services/RunningGameFixture.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "economy/wallets/WalletEnvironment.h"
#include "services/events/EventHandler.h"
#include "supervisors/HireSupervisorControl.h"
#include "supervisors/SupervisorCohortControl.h"

namespace game {
namespace {

using PayoutType = SlotmachinePayout::PayoutType;
using PayoutValue = SlotmachinePayout::PayoutValue;
using Type = GameEvent::EventType;

class SlotmachineClaimTest : public testing::RunningGameTest {
protected:
    SlotmachineClaimTest() {
        // Only hires and the blank are followed, so other events of the running game do not
        // disturb the exact comparisons below.
        for (Type type : {Type::HireManagerWithCash, Type::HireManagerWithSupercash, Type::SlotmachineBlank}) {
            EventHandler::Instance()
                ->ObserveEvent(type)
                .Subscribe([this](const GameEvent& e) { events.push_back(EnumToString(e.eventType)); })
                .AddTo(subscriptions);
        }
    }

    // Overwrites the payout's type and class, so no draw decides them. The wait is bounded: a
    // claim still unfinished at the limit fails the check and gives nullopt, because the result is
    // read only from a completed task.
    std::optional<SlotmachinePayout::Prize> Claim(PayoutType type, PayoutValue value, int32_t factor) {
        SlotmachinePayout& payout = root->slotmachineHandler->Payout();
        payout.payoutType = type;
        payout.payoutValue = value;
        engine::Task<std::optional<SlotmachinePayout::Prize>> claim = payout.ClaimPayout(factor);
        runtime->Loop().AdvanceUntil([&] { return claim.IsCompleted(); }, 10.0);
        EXPECT_TRUE(claim.IsCompleted());
        return claim.IsCompleted() ? claim.Result() : std::nullopt;
    }

    std::vector<std::string> events;
    // Declared after events, so the subscriptions end first and no handler writes to a destroyed
    // vector.
    engine::rx::Subscriptions subscriptions;
};

// Each hire takes the card's candidate of the moment, which is rolled again for the next one.
TEST_F(SlotmachineClaimTest, SupervisorWinsHireTheFarmCardsOneAfterAnother) {
    const std::optional<PcId> pc = WalletEnvironments::Current().ChainOnScreen();
    ASSERT_TRUE(pc.has_value());
    SupervisorCohortControl* cohort = SupervisorCohortControl::Of(*pc, SupervisorModel::ApplicationField::Farm);
    ASSERT_NE(cohort, nullptr);
    ASSERT_NE(cohort->GetHireSupervisorControl(), nullptr);
    const size_t before = cohort->supervisorsDict.size();

    std::optional<SlotmachinePayout::Prize> ordinary = Claim(PayoutType::Supervisor, PayoutValue::LowPayout, 3);
    ASSERT_TRUE(ordinary.has_value());
    EXPECT_EQ(ordinary->text, "ordinary manager x 3");
    // The factor is the number of hires, 3 here and 2 below, which brings the cohort to before +
    // 5.
    EXPECT_EQ(cohort->supervisorsDict.size(), before + 3);
    EXPECT_EQ(events, std::vector<std::string>(3, "HireManagerWithCash"));

    events.clear();
    std::optional<SlotmachinePayout::Prize> rare = Claim(PayoutType::Supervisor, PayoutValue::Jackpot, 2);
    ASSERT_TRUE(rare.has_value());
    EXPECT_EQ(rare->text, "2x rare manager");
    EXPECT_EQ(cohort->supervisorsDict.size(), before + 5);
    EXPECT_EQ(events, std::vector<std::string>(2, "HireManagerWithSupercash"));

    // A class that hires nobody is a blank, not a silent win.
    events.clear();
    EXPECT_FALSE(Claim(PayoutType::Supervisor, PayoutValue::HighPayout, 1).has_value());
    EXPECT_EQ(cohort->supervisorsDict.size(), before + 5);
    EXPECT_EQ(events, std::vector<std::string>{"SlotmachineBlank"});
}

}  // namespace
}  // namespace game
