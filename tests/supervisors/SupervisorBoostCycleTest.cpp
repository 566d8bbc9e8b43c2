/*
 * Drives a SupervisorBoostCycle over a SupervisorModel record while the test clock moves, and
 * checks the states, the ticker and the assign state that result. Make builds a new record and
 * Load reopens a saved one by its key; both end in Watch, which puts a cycle on the record and
 * logs its state changes in published. Advance moves time for a running tick, while Quit and
 * StartAgain stand for a closed game. A case that crosses such a gap therefore has to save, drop
 * its objects, restart and load, in that order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/savegame/TestGame.h"
#include "services/events/BoostManagerEvent.h"
#include "services/events/EventHandler.h"
#include "supervisors/SupervisorBoostCycle.h"

namespace game {
namespace {

using Area = SupervisorModel::ApplicationField;
using F = SupervisorModel::BoostFunction;
using State = SupervisorModel::ManagerState;
using Assign = SupervisorModel::AssignState;

// A level-1 supervisor: boosts of 90 s, cooldowns of 300 s.
class SupervisorBoostCycleTest : public testing::TestGame {
protected:
    void Make(State state = State::ReadyToBoost) {
        record = std::make_unique<SupervisorModel>(
            SupervisorModel::HIRED_KEY, 0, true, "Ann", SupervisorModel::Gender::Female, Area::Farm,
            SupervisorModel::FunctionSet{F::HarvestSpeed}, PcId(), 1, state);
        Watch();
    }
    void Load(const std::string& key) {
        record = std::make_unique<SupervisorModel>(key, PcId());
        Watch();
    }
    void Watch() {
        published.clear();
        // The log is emptied for each record. The false passed to ChangeAsObservable keeps the
        // current state out of it, so a record that never changes leaves published empty.
        cycle = std::make_unique<SupervisorBoostCycle>(*record);
        watch = record->managerState.ChangeAsObservable(false).Subscribe(
            [this](const State& s) { published.push_back(s); });
    }
    void Drop() {
        // The cycle works on a reference to the record, so the subscription and the cycle have to
        // go before the record does.
        watch.Dispose();
        cycle.reset();
        record.reset();
    }

    std::unique_ptr<SupervisorModel> record;
    std::unique_ptr<SupervisorBoostCycle> cycle;
    engine::rx::Subscription watch;
    std::vector<State> published;
};

TEST_F(SupervisorBoostCycleTest, ABoostRunsItsLengthThenCoolsDown) {
    Make();
    cycle->StartTick();
    cycle->Activate();
    EXPECT_EQ(cycle->GetManagerState(), State::BoostIsActive);
    EXPECT_EQ(record->workingTicker.Value(), 90);

    // At 89.5 s the boost still runs; one more second takes the clock to 90.5 s, past its end, and
    // the ticker restarts at the full 300.
    Advance(89.5);
    EXPECT_EQ(cycle->GetManagerState(), State::BoostIsActive);
    Advance(1);
    EXPECT_EQ(cycle->GetManagerState(), State::Cooldown);
    EXPECT_EQ(record->workingTicker.Value(), 300);
    Advance(300);
    EXPECT_EQ(cycle->GetManagerState(), State::ReadyToBoost);
    EXPECT_EQ(published, (std::vector<State>{State::BoostIsActive, State::Cooldown, State::ReadyToBoost}));
}

// Away after starting a boost: the first tick of the next run catches up.
TEST_F(SupervisorBoostCycleTest, CatchUpAfterTimeAway) {
    struct Case {
        double away;
        State afterFirstTick;
        int64_t ticker;
        std::vector<State> published;
    };
    // Boost and cooldown last 390 s together. After 200 s away the boost is over and 110 s of the
    // cooldown are used, which leaves 190. After 500 s both phases are over, yet both changes are
    // still published in order, and 29 days end the same way.
    const std::vector<Case> cases = {
        {200, State::Cooldown, 190, {State::Cooldown}},
        {500, State::ReadyToBoost, 0, {State::Cooldown, State::ReadyToBoost}},
        {29.0 * 24 * 3600, State::ReadyToBoost, 0, {State::Cooldown, State::ReadyToBoost}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        Make();
        cycle->Activate();
        // Copied because Drop destroys the record that holds the key.
        const std::string key = record->baseKey;
        Store().Save();
        Drop();
        Quit();
        StartAgain(c.away);

        Load(key);
        // Loading alone does not catch up: the saved state stands until StartTick.
        EXPECT_EQ(cycle->GetManagerState(), State::BoostIsActive);
        cycle->StartTick();
        EXPECT_EQ(cycle->GetManagerState(), c.afterFirstTick);
        EXPECT_EQ(record->workingTicker.Value(), c.ticker);
        EXPECT_EQ(published, c.published);
        if (c.afterFirstTick == State::Cooldown) {
            // Of the 190 s left, 189.5 s keep the cooldown running and the last half second ends
            // it.
            Advance(189.5);
            EXPECT_EQ(cycle->GetManagerState(), State::Cooldown);
            Advance(0.5);
            EXPECT_EQ(cycle->GetManagerState(), State::ReadyToBoost);
        }
        Drop();
    }
}

TEST_F(SupervisorBoostCycleTest, ActivateStartsOnlyFromReady) {
    Make();
    cycle->StartTick();
    cycle->Activate();
    Advance(30);
    cycle->Activate();  // not extended
    // 90 - 30 = 60, so the second Activate left the countdown as it was.
    EXPECT_EQ(record->workingTicker.Value(), 60);
    Advance(60);
    ASSERT_EQ(cycle->GetManagerState(), State::Cooldown);
    cycle->Activate();  // not skipped
    EXPECT_EQ(cycle->GetManagerState(), State::Cooldown);
    EXPECT_EQ(record->workingTicker.Value(), 300);
}

TEST_F(SupervisorBoostCycleTest, UnassigningDuringABoostGivesAFullCooldownFromNow) {
    Make();
    cycle->StartTick();
    cycle->AssignSupervisor();
    cycle->Activate();
    Advance(40);
    // The boost has 50 s left here. They are dropped, and the cooldown starts at 300.
    cycle->UnassignSupervisor();
    EXPECT_EQ(record->assignState.Value(), Assign::Unassigned);
    EXPECT_EQ(cycle->GetManagerState(), State::Cooldown);
    EXPECT_EQ(record->workingTicker.Value(), 300);

    // During a cooldown it stays as it runs.
    Advance(100);
    cycle->UnassignSupervisor();
    EXPECT_EQ(record->workingTicker.Value(), 200);
}

TEST_F(SupervisorBoostCycleTest, NoShowAndPlaceholderNeverChange) {
    for (State state : {State::NoShow, State::Placeholder}) {
        SCOPED_TRACE(EnumToString(state));
        Make(state);
        cycle->StartTick();
        cycle->Activate();
        cycle->DeactivateBoost();
        // Longer than boost and cooldown together, so a cycle that had started would have left its
        // changes in published.
        Advance(1000);
        EXPECT_EQ(cycle->GetManagerState(), state);
        EXPECT_TRUE(published.empty());
        Drop();
    }
}

TEST_F(SupervisorBoostCycleTest, AnEqualStatePublishesNothing) {
    Make();
    // Both setters get the value the record already holds. Only managerState feeds the log, so the
    // second call also shows that the assign state does not spill over into it.
    cycle->SetManagerState(State::ReadyToBoost);
    cycle->SetAssignState(Assign::Unassigned);
    EXPECT_TRUE(published.empty());
    cycle->SetManagerState(State::Cooldown);
    EXPECT_EQ(published, std::vector<State>{State::Cooldown});
}

TEST_F(SupervisorBoostCycleTest, TheTickEndsWithTheStopSignal) {
    Make();
    engine::rx::Subject<bool> stopWorker;
    cycle->StartTick(stopWorker.AsObservable());
    cycle->Activate();
    stopWorker.OnNext(true);
    // The boost would be over after 90 s, but after the stop signal time no longer reaches the
    // record.
    Advance(1000);
    EXPECT_EQ(cycle->GetManagerState(), State::BoostIsActive);
}

TEST_F(SupervisorBoostCycleTest, SellingUnassignsFirstThenDeletesTheRecord) {
    Make();
    std::vector<GameEvent::EventType> raised;
    std::vector<engine::rx::Subscription> listening;
    for (auto type : {GameEvent::EventType::UnassignManager, GameEvent::EventType::SellManager}) {
        listening.push_back(EventHandler::Instance()->ObserveEvent(type).Subscribe(
            [&raised](const GameEvent& e) { raised.push_back(e.eventType); }));
    }
    // Nobody was assigned, but the sale still raises UnassignManager, and it sends the running
    // boost into its cooldown.
    cycle->Activate();
    cycle->SellSupervisor();
    EXPECT_EQ(raised, (std::vector<GameEvent::EventType>{GameEvent::EventType::UnassignManager,
                                                         GameEvent::EventType::SellManager}));
    EXPECT_EQ(record->assignState.Value(), Assign::Sold);
    EXPECT_EQ(cycle->GetManagerState(), State::Cooldown);
    // The record object stays readable after the sale; its entry in the store is gone after the
    // save.
    Store().Save();
    EXPECT_FALSE(Store().Item(record->baseKey).Exists());
}

}  // namespace
}  // namespace game
