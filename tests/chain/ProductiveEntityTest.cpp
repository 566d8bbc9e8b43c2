/*
 * Tests the work cycle of a producing entity and its upgrades, using a test kind that records its
 * state changes. The first group drives the step machine by taps, supervisors and automation,
 * advances simulated time and compares the recorded pairs of previous and next state. The second
 * group sets level and cash, triggers an upgrade or an adaptation and checks level, price, rewards
 * and the order of the events. Journal, log, counters and clock are shared through the EntityTest
 * fixture, so tests clear the journal or compare differences where earlier actions would show. In
 * the upgrade cases a level costs 10 and adds 10 performance.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "EntityTestKind.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "supervisors/SupervisorControl.h"

namespace game::testing {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using Steps = std::vector<std::pair<int32_t, int32_t>>;
// Short names for the states, as the expected steps are lists of pairs {previous state, next
// state}. A previous state of 0 marks the start of the machine.
constexpr int32_t IDLE = ProductiveEntityControl::IDLE;
constexpr int32_t WAIT = ProductiveEntityControl::WAIT_FOR_MANUAL_START;
constexpr int32_t MANUAL = ProductiveEntityControl::MANUAL_START;
constexpr int32_t START = ProductiveEntityControl::START;
constexpr int32_t WORK = TestKind::WORK;

// Replaces the reaction to a supervisor's state by a record of it, so a test can see which states
// were reported and when the reports stop.
class RecordingBoostControl : public SupervisorBoostControl {
public:
    using SupervisorBoostControl::SupervisorBoostControl;
    void CheckAndGetBoost(ManagerState state) override { states.push_back(state); }
    std::vector<ManagerState> states;
};

class WorkStepMachineTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // Counts the published clicks, not the taps: a tap that starts nothing leaves the count as
        // it is.
        clicks = entity.WorkerClickAsObservable().Subscribe([this](const ButtonType&) { ++clickCount; });
    }
    TestKind entity{"test.machine"};
    int clickCount = 0;
    // Declared after the entity and the counter, so it is destroyed before both; its callback
    // writes to clickCount.
    engine::rx::Subscription clicks;
};

// Follows one manual cycle from IDLE back to WAIT. A step without delay is carried out in the next
// frame and not inside the call that asked for it, which is why single frames are advanced between
// the checks.
TEST_F(WorkStepMachineTest, WithoutASupervisorOneTapRunsOneCycleAndZeroDelaysWaitForTheNextFrame) {
    ASSERT_TRUE(entity.Bring(State::IsRendered));
    // The step into IDLE happens while the entity is brought up; the one into WAIT already needs a
    // frame.
    EXPECT_EQ(entity.steps, (Steps{{0, IDLE}}));
    Frame();
    EXPECT_EQ(entity.steps, (Steps{{0, IDLE}, {IDLE, WAIT}}));
    Advance(30);
    EXPECT_EQ(entity.steps.size(), 2u) << "the entity rests until tapped";

    // Two taps in one frame start one cycle; the second only reports the tap.
    entity.onWorkerClick();
    entity.onWorkerClick();
    EXPECT_EQ(entity.steps.size(), 2u) << "nothing runs inside the tap";
    EXPECT_EQ(clickCount, 1);
    // Two frames for two steps without delay: WAIT to MANUAL, then MANUAL to START.
    Frame();
    Frame();
    EXPECT_EQ(entity.steps.back(), std::make_pair(MANUAL, START));
    EXPECT_FALSE(entity.IsWorkerIdle());
    EXPECT_TRUE(entity.isOperatingSingle);
    entity.onWorkerClick();
    EXPECT_EQ(clickCount, 1) << "a tap during the cycle starts nothing";
    // The cycle lasts about three seconds; the extra 0.1 s leaves room for the frames that the
    // steps without delay need.
    Advance(3.1);
    EXPECT_EQ(entity.steps, (Steps{{0, IDLE},
                                   {IDLE, WAIT},
                                   {WAIT, MANUAL},
                                   {MANUAL, START},
                                   {START, WORK},
                                   {WORK, IDLE},
                                   {IDLE, WAIT}}));
    EXPECT_TRUE(entity.IsWorkerIdle());
    EXPECT_FALSE(entity.isOperatingSingle);
    int taps = 0;
    // Adds 1 for each matching line. Three taps were logged although one click was published, so
    // the log line is written before it is decided whether a tap starts a cycle.
    for (const auto& line : log.Lines()) taps += line.text == "ON WORKER CLICK";
    EXPECT_EQ(taps, 3);
}

// Covers a supervisor's whole stay: assigned while the entity waits, present for several cycles,
// removed in the middle of one.
TEST_F(WorkStepMachineTest, WithASupervisorTheCycleRepeatsAndTapsChangeNothing) {
    SupervisorCohortControl cohort("test.cohort", Type::StandardFactory, PcId());
    ASSERT_TRUE(cohort.BringToLifeTimeState(State::IsLoaded, nullptr).IsCompleted());
    RecordingBoostControl boost(entity, &cohort, nullptr, true);
    EXPECT_EQ(cohort.assignedSupervisors->Dictionary(), (std::map<int32_t, std::string>{{0, ""}}));
    ASSERT_TRUE(entity.Bring(State::IsRendered));
    // Lets the entity reach WAIT first, so that the assignment has to wake it.
    Frame();
    SupervisorControl supervisor(std::make_unique<SupervisorModel>("test.supervisor", PcId()));
    // Set before the assignment: the first recorded state comes from AssignSupervisor itself, the
    // second from following later changes.
    supervisor.supervisorModel->managerState.SetValue(SupervisorModel::ManagerState::ReadyToBoost);
    boost.AssignSupervisor(&supervisor);
    supervisor.supervisorModel->managerState.SetValue(SupervisorModel::ManagerState::BoostIsActive);
    EXPECT_EQ(boost.states, (std::vector{SupervisorModel::ManagerState::ReadyToBoost,
                                         SupervisorModel::ManagerState::BoostIsActive}));
    // Waiting when the supervisor came: the entity starts at once.
    Frame();
    Frame();
    EXPECT_EQ(entity.steps, (Steps{{0, IDLE}, {IDLE, WAIT}, {WAIT, MANUAL}, {MANUAL, START}}));
    // The flag marks a cycle started by a tap, so it stays false for an automated one.
    EXPECT_FALSE(entity.isOperatingSingle);
    entity.onWorkerClick();
    EXPECT_EQ(clickCount, 0);
    Advance(3.05);
    // With automation on, the rounds after the first skip WAIT and MANUAL.
    EXPECT_EQ(entity.steps.back(), std::make_pair(IDLE, START)) << "IDLE goes straight to START";
    Advance(3.0 * 3);
    int starts = 0;
    for (const auto& step : entity.steps) starts += step.second == START;
    // Starts fall at about 0, 3, 6 and 9 s. The window ends near 12.05 s, and the frames spent on
    // steps without delay push the fifth start beyond it.
    EXPECT_EQ(starts, 4);

    // Unassigned during a cycle: the cycle ends and the entity waits.
    boost.UnassignSupervisor();
    EXPECT_EQ(boost.states.back(), SupervisorModel::ManagerState::Placeholder);
    supervisor.supervisorModel->managerState.SetValue(SupervisorModel::ManagerState::Cooldown);
    EXPECT_EQ(boost.states.back(), SupervisorModel::ManagerState::Placeholder) << "no longer followed";
    EXPECT_EQ(boost.supervisorControl, nullptr);
    // Long enough for the running cycle to finish; without automation IDLE then leads to WAIT.
    Advance(10);
    EXPECT_EQ(entity.steps.back(), std::make_pair(IDLE, WAIT));
}

TEST_F(WorkStepMachineTest, AutomationDuringAManualCycleIsIgnoredUntilTheCycleEnds) {
    ASSERT_TRUE(entity.Bring(State::IsRendered));
    Frame();
    entity.onWorkerClick();
    Frame();
    Frame();
    // By now the manual cycle is in START. The request is still recorded as a step to MANUAL, but
    // the running cycle goes on, and the automation takes effect when IDLE chooses its next state.
    entity.SetAutomation(true);
    Frame();
    EXPECT_EQ(entity.steps.back(), std::make_pair(START, MANUAL)) << "the request reaches the machine";
    Advance(3.05);
    EXPECT_EQ(entity.steps.back(), std::make_pair(IDLE, START));
    // A request that started a second cycle beside the first would leave two WORK steps here.
    EXPECT_EQ(std::count_if(entity.steps.begin(), entity.steps.end(),
                            [](const auto& s) { return s.second == WORK; }),
              1)
        << "the ignored request did not disturb the running cycle";
}

// The entity is taken back one stage in the middle of a cycle. The delayed step must be dropped,
// or it would run into the fresh cycle after the next start.
TEST_F(WorkStepMachineTest, StoppingTheRenderingDropsThePendingStepAndTheNextStartBeginsAtIdle) {
    ASSERT_TRUE(entity.Bring(State::IsRendered));
    Frame();
    entity.onWorkerClick();
    Frame();
    Frame();
    Advance(0.5);
    // Half a second into the cycle the step to WORK is still pending, which is the situation this
    // test needs.
    ASSERT_EQ(entity.steps.back(), std::make_pair(MANUAL, START));
    ASSERT_TRUE(entity.Bring(State::WorkerIsStarted));
    Advance(10);
    EXPECT_EQ(entity.steps.back(), std::make_pair(MANUAL, START)) << "the work step never arrives";
    entity.onWorkerClick();
    Advance(1);
    EXPECT_EQ(entity.steps.back(), std::make_pair(MANUAL, START)) << "a start while not rendered is dropped";

    // Clearing the record leaves just the new start, which begins with 0 as previous state, like
    // the very first one.
    entity.steps.clear();
    ASSERT_TRUE(entity.Bring(State::IsRendered));
    Advance(10);
    EXPECT_EQ(entity.steps, (Steps{{0, IDLE}, {IDLE, WAIT}})) << "the old cycle does not come back";
}

// --- upgrades ---

class UpgradeTest : public EntityTest {
protected:
    // A rendered entity at the level with the cash.
    TestKind& Entity(int32_t level, double cash, const std::string& key = "test.upgrade") {
        // Held by unique_ptr, so references returned earlier stay valid when the vector grows, and
        // the entities live until the fixture goes.
        kinds.push_back(std::make_unique<TestKind>(key));
        TestKind& e = *kinds.back();
        // Brings the entity as far as WorkerIsStarted, not to rendering. EXPECT is used because
        // ASSERT cannot return from a function with a result.
        EXPECT_TRUE(e.Bring(State::WorkerIsStarted));
        e.Model().entityLevel.SetValue(level);
        // Derives costs and performance from the level that was just set.
        e.UpdateParameters(true);
        SetCash(cash);
        return e;
    }
    std::vector<std::unique_ptr<TestKind>> kinds;
};

TEST_F(UpgradeTest, EachStepSizeSelectsItsLevelsAndTheUpgradePaysThem) {
    struct Case {
        Factor factor;
        int32_t level;
        double cash;
        int32_t selected;
        bool possible;
        int32_t levelAfter;
        double cashAfter;
    };
    // At 10 per level, 35 cash pays 3 levels and leaves 5. Upgrade50x from level 1 selects 50 and
    // counts as not possible, yet the direct call moves the 24 levels left and takes 240, which
    // leaves 760.
    const Case cases[] = {
        {Factor::Upgrade1x, 1, 1000, 1, true, 2, 990},
        {Factor::Upgrade10x, 1, 1000, 10, true, 11, 900},
        {Factor::Upgrade50x, 1, 1000, 50, false, 25, 760},  // not cut to the 24 levels left
        {Factor::UpgradeMax, 1, 35, 3, true, 4, 5},
        {Factor::Upgrade10x, 20, 1000, 10, false, 25, 950},  // 5 levels left: a direct call moves by 5
        {Factor::UpgradeMax, 20, 1000, 5, true, 25, 950},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.factor) + " from " + std::to_string(c.level));
        // A key of its own for each case, so no two cases share an entity key.
        TestKind& e = Entity(c.level, c.cash, "test.step" + std::to_string(index++));
        e.onChangeUpgradeMode(c.factor);
        EXPECT_EQ(e.GetSelectedUpgradeStep().Value(), c.selected);
        e.UpdateParameters(true);
        e.Model().CheckIfUpgradePossible();
        EXPECT_EQ(e.GetIsUpgradePossible().Value(), c.possible);
        // The call does not ask whether the upgrade counts as possible: two cases expect false
        // above and still move to level 25.
        e.onEntityUpgradeButton();
        EXPECT_EQ(e.GetEntityLevel().Value(), c.levelAfter);
        EXPECT_EQ(cashCounter->Value(), GigaNumber(c.cashAfter));
        EXPECT_EQ(e.Model().maxLevelReached.Value(), c.levelAfter == MAX_LEVEL);
    }
}

// Ten levels cost 100 against 5 in cash. The event names the full price, not the missing part, and
// the rewards for the levels that would have been passed stay unpaid.
TEST_F(UpgradeTest, WithoutCashTheShortageIsRaisedAndNothingChanges) {
    TestKind& e = Entity(9, 5);
    e.onChangeUpgradeMode(Factor::Upgrade10x);
    e.UpdateParameters(true);
    journal.clear();
    e.onEntityUpgradeButton();
    EXPECT_EQ(journal, (std::vector<std::string>{"NotEnoughCash 100"}));
    EXPECT_EQ(e.GetEntityLevel().Value(), 9);
    EXPECT_EQ(cashCounter->Value(), GigaNumber(5));
    EXPECT_EQ(capsCounter->Value(), 0);
    EXPECT_EQ(chipsCounter->Value(), 0);
}

// From 9 to 19 the levels 10 and 15 are passed, giving 2 x 3 = 6 chips. From 22 the step of 10 is
// cut at 25, which passes one fifth level, gives 3 chips and reaches the maximum.
TEST_F(UpgradeTest, PassedLevelsPayTheirRewardsOnceAfterTheLevelIsPublished) {
    struct Case {
        int32_t level;
        int64_t caps;   // the bottle caps of the levels passed
        int64_t chips;  // 3 per fifth level passed
        bool max;
    };
    for (const Case c : {Case{9, 145, 6, false}, Case{22, 72, 3, true}}) {
        SCOPED_TRACE(c.level);
        TestKind& e = Entity(c.level, 1000, "test.rewards" + std::to_string(c.level));
        e.onChangeUpgradeMode(Factor::Upgrade10x);
        e.UpdateParameters(true);
        std::vector<std::string> seen;
        journal.clear();
        // Declared after seen and so destroyed before it; the callbacks hold a reference to that
        // vector.
        engine::rx::Subscriptions watch;
        e.GetEntityLevel()
            .ChangeAsObservable(false)
            .Subscribe([&](const int32_t& l) {
                seen.push_back("level " + std::to_string(l) + " after " + std::to_string(journal.size()) +
                               " events");
            })
            .AddTo(watch);
        e.Model()
            .maxLevelReached.ChangeAsObservable(false)
            .Subscribe([&](const bool& m) {
                seen.push_back(std::string("max ") + (m ? "true" : "false") + " after " +
                               std::to_string(journal.size()) + " events");
            })
            .AddTo(watch);
        // Both cases pay into the same counters, so the rewards are measured as differences.
        const int64_t capsBefore = capsCounter->Value(), chipsBefore = chipsCounter->Value();
        e.onEntityUpgradeButton();
        const int32_t target = std::min(c.level + 10, MAX_LEVEL);
        // The number of events in the journal at each notification fixes the order: payment, new
        // level, caps, chips, and the maximum flag last. The flag is published even when it stays
        // false.
        EXPECT_EQ(seen, (std::vector<std::string>{
                            "level " + std::to_string(target) + " after 1 events",
                            std::string("max ") + (c.max ? "true" : "false") + " after 3 events"}));
        EXPECT_EQ(journal,
                  (std::vector<std::string>{
                      "MoneySpendingUpgradeProducingEntity " + std::to_string(10 * (target - c.level)),
                      "ObtainSupercashRewardBoostLevel " + std::to_string(c.caps),
                      "ObtainChipsRewardBoostLevel " + std::to_string(c.chips)}));
        EXPECT_EQ(capsCounter->Value() - capsBefore, c.caps);
        EXPECT_EQ(chipsCounter->Value() - chipsBefore, c.chips);
    }
    // At the maximum level an upgrade costs nothing and moves nothing.
    TestKind& top = *kinds.back();
    journal.clear();
    // The last case left this entity at level 25. The payment event is still raised, with a price
    // of 0, and no reward events follow.
    top.onEntityUpgradeButton();
    EXPECT_EQ(top.GetEntityLevel().Value(), MAX_LEVEL);
    EXPECT_EQ(journal, (std::vector<std::string>{"MoneySpendingUpgradeProducingEntity 0"}));
}

TEST_F(UpgradeTest, TheLargestPayableStepFollowsEveryCashChange) {
    TestKind& e = Entity(3, 0);
    e.onChangeUpgradeMode(Factor::UpgradeMax);
    // With no cash at all the selected step is still 1, so there is a next level to select while
    // the upgrade counts as not possible.
    EXPECT_EQ(e.GetSelectedUpgradeStep().Value(), 1);
    EXPECT_FALSE(e.GetIsUpgradePossible().Value());
    // 25 cash pays two levels of 10. The test calls no UpdateParameters here, so the new step has
    // to come from the model following the counter.
    cashCounter->ObtainMoney(GameEvent::EventType::ObtainMoney, GigaNumber(25), false);
    EXPECT_EQ(e.Model().maxPossibleUpgradeStep.Value(), 2);
    EXPECT_EQ(e.GetSelectedUpgradeStep().Value(), 2);
    EXPECT_TRUE(e.GetIsUpgradePossible().Value());
    // Once the worker stops the model no longer follows the cash.
    ASSERT_TRUE(e.Bring(State::IsLoaded));
    SetCash(1000);
    // 1000 would pay for every level left, so a 2 here shows that the change was not noticed.
    EXPECT_EQ(e.Model().maxPossibleUpgradeStep.Value(), 2);
}

TEST_F(UpgradeTest, SetPerformanceAdaptsTheLevelButNeverToTheMaximum) {
    struct Case {
        int32_t level;
        double gap;
        bool allowDecrement;
        int32_t levelAfter;
    };
    // The gap is divided by 10 and rounded away from zero: 25 means 3 levels, so 5 becomes 8, and
    // -25 turns 5 into 2. The result is held between 1 and 24, one below the maximum. Without
    // allowDecrement a negative gap keeps the level.
    const Case cases[] = {
        {5, 25, true, 8}, {5, 30, true, 8},  {5, 1e6, true, 24}, {24, 5, true, 24},
        {5, 0, true, 5},  {5, -25, true, 2}, {5, -25, false, 5}, {5, -900, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " by " + std::to_string(c.gap));
        TestKind& e = Entity(c.level, 0, "test.adapt");
        int published = 0;
        auto watch =
            e.GetEntityLevel().ChangeAsObservable(false).Subscribe([&](const int32_t&) { ++published; });
        // The returned text is part of what is tested: it reports level and performance before and
        // after, also when both stay the same.
        const std::string text = e.AdaptPerformance(GigaNumber(c.gap), 0.1f, c.allowDecrement);
        EXPECT_EQ(e.GetEntityLevel().Value(), c.levelAfter);
        EXPECT_EQ(published, 1) << "the level is set even when it stays";
        EXPECT_EQ(text, "LEVEL of StandardFactory 0 adapted from " + std::to_string(c.level) + " to " +
                            std::to_string(c.levelAfter) +
                            "\nPERFORMANCE of StandardFactory 0 adapted from " +
                            GigaNumber(10 * c.level).ToString() + " to " +
                            GigaNumber(10 * c.levelAfter).ToString());
    }
    // A target below the current performance costs nothing instead of giving a negative price.
    EXPECT_EQ(kinds.back()->GetUpgradeCostsToTargetPerformance(GigaNumber(-1)), GigaNumber());
}

// Both entities add to the same totals. An entity contributes while it is automated: its boosted
// value to current, its value without boost to stable.
TEST_F(UpgradeTest, OnlyAutomatedEntitiesCountInTheKindTotals) {
    auto current = std::make_shared<LargeNumber>(), stable = std::make_shared<LargeNumber>();
    auto boosted = std::make_shared<Bool>(false);
    const PerformanceStatisticRecord totals(current, stable, boosted, "factory",
                                            StatisticsModalTypes::Placement::UpperLeft);
    TestKind a("test.totals.a", 2, totals), b("test.totals.b", 2, totals);
    ASSERT_TRUE(a.Bring(State::WorkerIsStarted));
    ASSERT_TRUE(b.Bring(State::WorkerIsStarted));
    a.SetEntityLevel(4);
    b.SetEntityLevel(7);
    EXPECT_EQ(current->Value(), GigaNumber());

    // A subscriber that calls back into the model while it reports must not lock it out.
    bool calledBack = false;
    // The flag limits the callback to one nested call, as UpdateParameters may publish the total
    // again and would otherwise lead back here. The subscription is declared after a, so it ends
    // before a is destroyed.
    auto reentrant = current->ChangeAsObservable(false).Subscribe([&](const GigaNumber&) {
        if (calledBack) return;
        calledBack = true;
        a.UpdateParameters(true);
    });
    a.SetAutomation(true);
    b.SetAutomation(true);
    a.UpdateParameters(true);
    b.UpdateParameters(true);
    EXPECT_TRUE(calledBack);
    // Levels 4 and 7 give 40 + 70 = 110. The nested update of a must not count its share twice.
    EXPECT_EQ(current->Value(), GigaNumber(110));
    EXPECT_EQ(stable->Value(), GigaNumber(110));
    a.Model().performance->SetBoostValue(2.0f, false);
    a.UpdateParameters(true);
    // The boost doubles a's share: 80 + 70 = 150.
    EXPECT_EQ(current->Value(), GigaNumber(150));
    EXPECT_TRUE(boosted->Value());
    b.SetAutomation(false);
    b.UpdateParameters(true);
    // When b leaves, its 70 is taken from both totals, which leaves a with 80 boosted and 40
    // without boost.
    EXPECT_EQ(current->Value(), GigaNumber(80));
    EXPECT_EQ(stable->Value(), GigaNumber(40));
    a.SetAutomation(false);
    a.UpdateParameters(true);
    EXPECT_EQ(current->Value(), GigaNumber());
    // The last boosted contributor is gone, so the shared flag falls back, although a's own boost
    // value was not reset.
    EXPECT_FALSE(boosted->Value());
}

}  // namespace
}  // namespace game::testing
