/*
 * Checks how PcLifetimeHook moves a part between its life time states, seen through a part that
 * notes what ran. The overridden steps and the observables for the backward ends write into one
 * journal owned by the fixture, so the order of its entries is the order of steps and events. Time
 * is simulated by the fixture's engine::Runtime: tests with a step duration start a walk, advance
 * the loop and compare journal and state, while parts with zero duration finish inside the call.
 * The part is a local of the test body and so is destroyed before the journal and runtime it uses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/PcLifetimeHook.h"
#include "engine/Log.h"
#include "engine/Runtime.h"

namespace game {
namespace {

using State = PcLifetimeHook::LifeTimeState;

// A part whose every step takes `stepSeconds` and writes what ran into a journal.
class RecordingPart : public PcLifetimeHook {
public:
    explicit RecordingPart(std::vector<std::string>& journal, double stepSeconds = 0)
        : journal(journal), stepSeconds(stepSeconds) {
        // The constructor parameter hides the member of the same name and is not captured by
        // [this], so the callbacks have to say this->journal.
        subscriptions.Add(onHide.AsObservable().Subscribe([this](const bool&) { this->journal.push_back("onHide"); }));
        subscriptions.Add(onStopRendering.AsObservable().Subscribe(
            [this](const bool&) { this->journal.push_back("onStopRendering"); }));
        subscriptions.Add(onStopWorker.AsObservable().Subscribe(
            [this](const bool&) { this->journal.push_back("onStopWorker"); }));
        // Adds the state at the moment of the event, which shows whether the event comes before or
        // after the final state is set.
        subscriptions.Add(onUnloaded.AsObservable().Subscribe(
            [this](const bool&) { this->journal.push_back("onUnloaded:" + EnumToString(GetLifeTimeState())); }));
    }
    WorldControl* renderedWith = nullptr;

protected:
    // Common body of the steps. The name is taken by value because a coroutine copies its
    // parameters into its frame, while a reference to the caller's temporary string could dangle.
    // With zero seconds nothing suspends, so the step completes without the loop.
    engine::Task<void> Run(std::string name) {
        journal.push_back(name);
        if (stepSeconds > 0) co_await engine::Delay(stepSeconds);
    }
    engine::Task<void> load() override { return Run("load"); }
    engine::Task<void> unLoad() override { return Run("unLoad"); }
    engine::Task<void> startWorker() override { return Run("startWorker"); }
    engine::Task<void> stopWorker() override { return Run("stopWorker"); }
    engine::Task<void> startRendering(WorldControl* control) override {
        renderedWith = control;
        return Run("startRendering");
    }
    engine::Task<void> stopRendering() override { return Run("stopRendering"); }
    engine::Task<void> show() override { return Run("show"); }
    engine::Task<void> hide() override { return Run("hide"); }

private:
    std::vector<std::string>& journal;
    double stepSeconds;
    // Declared last and so destroyed first, while the journal reference used by the callbacks and
    // the observables of the base still exist.
    engine::rx::Subscriptions subscriptions;
};

class PcLifetimeHookTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    std::vector<std::string> journal;
    WorldControl* scene = reinterpret_cast<WorldControl*>(0x1000);  // only passed on, never used
};

// Four steps of 0.1 s need about 0.4 s, well inside the 1.0 s advanced below. The first step
// begins inside the call, so InProgress is visible before the loop has moved.
TEST_F(PcLifetimeHookTest, AWalkUpRunsEveryForwardStepInOrderAndMarksTheRunningStep) {
    RecordingPart part(journal, 0.1);
    EXPECT_TRUE(part.HasLifeTimeStateReached(State::IsCreated));
    EXPECT_FALSE(part.HasLifeTimeStateReached(State::IsLoaded));

    auto walk = part.BringToLifeTimeState(State::IsShown, scene);
    EXPECT_EQ(part.GetLifeTimeState(), State::InProgress);
    EXPECT_EQ(part.GetNextLifeTimeState(), State::IsLoaded);
    // During a step even the stage the part came from counts as not reached.
    EXPECT_FALSE(part.HasLifeTimeStateReached(State::IsCreated));
    EXPECT_TRUE(part.HasLifeTimeStateReached(State::InProgress));
    // Refused while running.
    auto other = part.StartWorker();
    // A refused step returns a completed task and leaves no trace: startWorker appears once in the
    // journal below, from the walk.
    EXPECT_TRUE(other.IsCompleted());

    runtime.Loop().Advance(1.0);
    ASSERT_TRUE(walk.IsCompleted());
    walk.Result();
    EXPECT_EQ(journal, (std::vector<std::string>{"load", "startWorker", "startRendering", "show"}));
    EXPECT_EQ(part.GetLifeTimeState(), State::IsShown);
    EXPECT_EQ(part.GetNextLifeTimeState(), State::IsShown);
    EXPECT_EQ(part.renderedWith, scene);
}

TEST_F(PcLifetimeHookTest, AWalkDownPublishesEachBackwardEndOnceInOrderWhileStillInProgress) {
    RecordingPart part(journal);
    part.BringToLifeTimeState(State::IsShown, scene).Result();
    journal.clear();
    auto walk = part.BringToLifeTimeState(State::IsCreated, nullptr);
    ASSERT_TRUE(walk.IsCompleted());
    // Each event follows its own step directly. The suffix InProgress shows that onUnloaded is
    // raised before the state becomes IsCreated.
    EXPECT_EQ(journal, (std::vector<std::string>{"hide", "onHide", "stopRendering", "onStopRendering", "stopWorker",
                                                 "onStopWorker", "unLoad", "onUnloaded:InProgress"}));
    EXPECT_EQ(part.GetLifeTimeState(), State::IsCreated);
}

TEST_F(PcLifetimeHookTest, StepsOutOfTurnOrWithSwitchesOffChangeNothing) {
    RecordingPart part(journal);
    part.Load().Result();
    journal.clear();
    part.Show().Result();  // needs IsRendered
    part.Hide().Result();  // needs IsShown
    part.StopWorker().Result();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(part.GetLifeTimeState(), State::IsLoaded);

    part.EnableLifeTimeStateSwitches(false);
    // StartWorker and UnLoad would both be in turn at IsLoaded, so here it is the switch that
    // refuses them.
    part.StartWorker().Result();
    part.UnLoad().Result();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(part.GetLifeTimeState(), State::IsLoaded);

    // A walk on a switched-off part gives up instead of spinning on the main thread.
    engine::LogCapture log;
    auto walk = part.BringToLifeTimeState(State::IsShown, scene);
    EXPECT_TRUE(walk.IsCompleted());
    EXPECT_TRUE(log.Contains("a step was refused at IsLoaded"));
}

// The walk finds load running and looks at 0.05, 0.10 and 0.15 s. Its unLoad then takes another
// 0.12 s and ends at about 0.27 s, before the final check at 0.36 s.
TEST_F(PcLifetimeHookTest, AWalkThatMeetsARunningStepLooksAgainEvery50Milliseconds) {
    RecordingPart part(journal, 0.12);
    auto load = part.Load();
    auto walk = part.BringToLifeTimeState(State::IsCreated, nullptr);
    runtime.Loop().Advance(0.1);
    EXPECT_FALSE(walk.IsCompleted());
    EXPECT_EQ(journal, std::vector<std::string>{"load"});
    runtime.Loop().Advance(0.06);  // load ended at 0.12, the walk looks again at 0.15
    EXPECT_EQ(journal, (std::vector<std::string>{"load", "unLoad"}));
    runtime.Loop().Advance(0.2);
    EXPECT_TRUE(walk.IsCompleted());
    EXPECT_EQ(part.GetLifeTimeState(), State::IsCreated);
}

TEST_F(PcLifetimeHookTest, WalksToTheCurrentStageOrToInProgressDoNothing) {
    RecordingPart part(journal);
    engine::LogCapture log;
    EXPECT_TRUE(part.BringToLifeTimeState(State::IsCreated, nullptr).IsCompleted());
    // InProgress is no stage to walk to: the call logs one error and completes without running a
    // step.
    EXPECT_TRUE(part.BringToLifeTimeState(State::InProgress, nullptr).IsCompleted());
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count("ERROR - Potential race condition: Cannot bring to life time state InProgress"), 1);
}

TEST_F(PcLifetimeHookTest, AFailingStepLeavesThePartInProgressAndRefusesLaterSteps) {
    struct Failing : RecordingPart {
        using RecordingPart::RecordingPart;
        // Hands back a task that has already failed, without a journal entry or a suspension.
        engine::Task<void> startWorker() override {
            return engine::Task<void>::FromException(std::make_exception_ptr(std::runtime_error("boom")));
        }
    } part(journal);
    part.Load().Result();
    auto start = part.StartWorker();
    EXPECT_TRUE(start.IsFaulted());
    EXPECT_EQ(part.GetLifeTimeState(), State::InProgress);
    // The failed step never set WorkerIsStarted, so StopWorker is refused and the part stays where
    // the failure left it.
    part.StopWorker().Result();
    EXPECT_EQ(part.GetLifeTimeState(), State::InProgress);
}

}  // namespace
}  // namespace game
