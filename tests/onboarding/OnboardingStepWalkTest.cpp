/*
 * Runs the walk of the real onboarding and step base classes over a scripted graph of ten named
 * steps, with only the steps' content replaced. Showing a ScriptedOnboarding builds the graph from
 * the fixture's Script, and each step logs what the walk does to it, while the onboarding's events
 * go to a second list. Tests resolve waiting steps by name, then compare log, events and counts.
 * The savegame lies in a temporary directory that outlives the runtime, so a test can restart the
 * game and check what progress comes back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/savegame/PersistentSavegame.h"
#include "engine/Runtime.h"
#include "engine/Settings.h"
#include "onboarding/steps/GenericOnBoardingStep.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/events/EventHandler.h"
#include "services/events/OnboardingEvent.h"

namespace game {
namespace {

using WorldTheme = GenericWorldTypes::WorldTheme;
using PcTheme = GenericProductionChainTypes::PcTheme;
using State = PcLifetimeHook::LifeTimeState;
using Log = std::vector<std::string>;

const PcId GLIMBERRY(WorldTheme::Quenchola, PcTheme::GlimberryQuenchola);
const PcId RASPBERRY(WorldTheme::Quenchola, PcTheme::RaspberryQuenchola);
const std::string GLIMBERRY_KEY = "worlds.WORLD_Quenchola.PC_GlimberryQuenchola";
const std::string RASPBERRY_KEY = "worlds.WORLD_Quenchola.PC_RaspberryQuenchola";
// Constants in one source file are initialized from top to bottom, so this has to stay below
// GLIMBERRY_KEY and above TUTORIAL_BASE_KEYS, which is built from it.
const std::string MANAGER = GLIMBERRY_KEY + ".OnBoardingManager";

// The shape of a test graph: for each step its sub-steps and next steps in visiting order, and
// whether it waits for the test (a guided step) or resolves as soon as it starts (a grouping step).
struct Node {
    // The script's initializers fill the members by position (sub-steps, next steps, waits), so
    // reordering them changes the meaning of TutorialStart.
    std::vector<std::string> subs;
    std::vector<std::string> nexts;
    bool waits = false;
};

// Held by reference by the onboardings and steps of a test, so it has to outlive them and must not
// be copied for a single step.
struct Script {
    std::vector<std::string> roots;
    std::map<std::string, Node> nodes;
    // One list for all steps of all chains, in the order the calls happen; the tests rely on that
    // order.
    Log log;
    // The steps of the latest graph by name.
    std::map<std::string, class ScriptedStep*> live;
};

// A step that plays its node of the script and writes what the walk does with it.
class ScriptedStep : public GenericOnBoardingStep {
public:
    // The step enters itself under its name and replaces an older step of that name. Names must
    // therefore be unique within a graph, or a test can't reach the first of the two.
    ScriptedStep(std::string key, PcId pcId, std::string name, Script& script)
        : GenericOnBoardingStep(std::move(key), std::move(pcId), 0, std::move(name)), script(script) {
        script.live[stepName] = this;
    }

    void OnLoaded() override {
        // A name without a script entry gets a default node here: no children, resolved as soon as
        // it starts. References into a std::map survive insertions, so this one stays valid while
        // the children are created.
        const Node& node = script.nodes[stepName];
        // Sub-steps nest under this step's own base key: ShowFirstInfo below IntroDialogue gets
        // the base key of IntroDialogue plus ".ShowFirstInfo.0".
        for (const auto& name : node.subs)
            AppendSubStep(std::make_unique<ScriptedStep>(baseKey, pcId, name, script));
        // Next steps ask NextStepKey for their parent key, which is normally this step's own
        // parent key and for the saved exceptions its base key.
        for (const auto& name : node.nexts) {
            AppendNextStep(std::make_unique<ScriptedStep>(NextStepKey(name), pcId, name, script));
        }
        OnLoadedSuper();
        // The handler captures this and the script, so the subscription is kept in a member of the
        // step and not in a local.
        subscriptions.Add(wasFullyExecuted->ChangeAsObservable(false).Subscribe([this](const bool& full) {
            if (full) script.log.push_back("full " + stepName);
        }));
    }
    void SetPreState() override { script.log.push_back("pre " + stepName); }
    // A grouping step resolves inside this call, so its sub-steps and next steps can be started
    // before StartStep returns. A waiting step only logs, and the walk of its branch rests until a
    // test calls Resolve.
    void StartStep() override {
        script.log.push_back("start " + stepName);
        if (!script.nodes[stepName].waits) ResolveStep();
    }
    // The entry is written before OnFinishedStep, because that call carries the walk on; the other
    // way round "resolve" would appear after the starts it causes.
    void ResolveStep() override {
        script.log.push_back("resolve " + stepName);
        OnFinishedStep(true);
    }

private:
    Script& script;
    engine::rx::Subscriptions subscriptions;
};

// Keeps the loading, walking, counting and events of StandardPCOnboarding and replaces only the
// creation of the roots.
class ScriptedOnboarding : public StandardPCOnboarding {
public:
    ScriptedOnboarding(const std::string& pcKey, const PcId& pcId, Script& script)
        : StandardPCOnboarding(pcKey, pcId), script(script) {}

protected:
    std::vector<std::unique_ptr<GenericOnBoardingStep>> CreateRootSteps() override {
        // Emptied before the new roots enter themselves, so a lookup can't return a step of an
        // earlier graph. With two chains on one script, the names belong to the chain whose graph
        // was built last.
        script.live.clear();
        std::vector<std::unique_ptr<GenericOnBoardingStep>> roots;
        for (const auto& name : script.roots)
            roots.push_back(std::make_unique<ScriptedStep>(baseKey, pcId, name, script));
        return roots;
    }

private:
    Script& script;
};

// Two roots shaped like the start of the tutorial, with the real names so the keys are the real ones.
Script TutorialStart() {
    // Ten steps, five of them waiting. The first root's branch has eight steps and the second
    // root's has two.
    Script s;
    s.roots = {"IntroDialogue", "ShowTransport"};
    s.nodes["IntroDialogue"] = {{"ShowFirstInfo"}, {"IntroduceFirstFarm"}, false};
    s.nodes["ShowFirstInfo"] = {{}, {}, true};
    s.nodes["IntroduceFirstFarm"] = {{"ShowFirstFarm"}, {"IntroduceFirstFarmUpgrade"}, false};
    s.nodes["ShowFirstFarm"] = {{"BuildFirstFarm"}, {}, false};
    s.nodes["BuildFirstFarm"] = {{}, {}, true};
    s.nodes["IntroduceFirstFarmUpgrade"] = {{}, {"RequestRating"}, true};
    s.nodes["RequestRating"] = {{}, {"ShowAllFarms"}, false};
    s.nodes["ShowAllFarms"] = {{}, {}, true};
    s.nodes["ShowTransport"] = {{}, {"TransportCarrierClick"}, false};
    s.nodes["TransportCarrierClick"] = {{}, {}, true};
    return s;
}

// The expected keys are written out and not derived through NextStepKey, so a changed key rule
// fails the tests. RequestRating is a next step and still nests below IntroduceFirstFarmUpgrade,
// while IntroduceFirstFarm sits directly under the manager.
const std::vector<std::pair<std::string, std::string>> TUTORIAL_BASE_KEYS = {
    {"IntroDialogue", MANAGER + ".IntroDialogue.0"},
    {"ShowFirstInfo", MANAGER + ".IntroDialogue.0.ShowFirstInfo.0"},
    {"IntroduceFirstFarm", MANAGER + ".IntroduceFirstFarm.0"},
    {"ShowFirstFarm", MANAGER + ".IntroduceFirstFarm.0.ShowFirstFarm.0"},
    {"BuildFirstFarm", MANAGER + ".IntroduceFirstFarm.0.ShowFirstFarm.0.BuildFirstFarm.0"},
    {"IntroduceFirstFarmUpgrade", MANAGER + ".IntroduceFirstFarmUpgrade.0"},
    {"RequestRating", MANAGER + ".IntroduceFirstFarmUpgrade.0.RequestRating.0"},
    {"ShowAllFarms", MANAGER + ".IntroduceFirstFarmUpgrade.0.RequestRating.0.ShowAllFarms.0"},
    {"ShowTransport", MANAGER + ".ShowTransport.0"},
    {"TransportCarrierClick", MANAGER + ".ShowTransport.0.TransportCarrierClick.0"},
};

class OnboardingStepWalkTest : public ::testing::Test {
protected:
    OnboardingStepWalkTest() : script(TutorialStart()) {
        // The random suffix gives each fixture a directory of its own, so no test finds the
        // progress of another one. The path has to be set before Start creates the runtime.
        dir = std::filesystem::temp_directory_path() /
              ("quenchola-onboarding-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
        engine::Settings::Current().persistentDataPath = dir.string();
        Start();
    }
    ~OnboardingStepWalkTest() override {
        // Onboardings go before the runtime they work with, and the directory goes last, once
        // nothing uses the savegame in it any more.
        onboardings.clear();
        runtime.reset();
        engine::Settings::Reset();
        // With an error code remove_all reports a file system error instead of throwing, which in
        // a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    void Start() {
        runtime = std::make_unique<engine::Runtime>(0.25);
        // Runs again for each new runtime. The type is part of the listener key, so the three
        // subscriptions of this fixture stay apart.
        for (auto type : {GameEvent::EventType::BeginOnboarding, GameEvent::EventType::CompleteOnboarding,
                          GameEvent::EventType::CompleteOnboardingStep}) {
            EventHandler::Instance()->SubscribeOnEvent(
                type, EventHandler::Listeners::KeyOf(this, static_cast<int>(type)),
                [this](const GameEvent& e) {
                    const auto* record = dynamic_cast<const OnboardingEvent*>(&e);
                    // A failed ASSERT leaves only this lambda. It marks the test as failed and
                    // skips the dereference below.
                    ASSERT_NE(record, nullptr);
                    // Events without a step are recorded by type alone, as "BeginOnboarding";
                    // those with one read "CompleteOnboardingStep ShowTransport".
                    events.push_back(EnumToString(e.eventType) +
                                     (record->onboardingStep.empty() ? "" : " " + record->onboardingStep));
                });
        }
    }
    // Saves, ends the game and starts a new one on the same savegame.
    void Restart() {
        // The save needs the old runtime, so it comes first. Afterwards references from Loaded and
        // the pointers in script.live are dead until a new chain is loaded and shown. The log and
        // event lists carry over, so tests empty them after a restart.
        PersistentSavegame::Instance()->Save();
        onboardings.clear();
        runtime.reset();
        Start();
    }

    ScriptedOnboarding& Loaded(const std::string& key = GLIMBERRY_KEY, const PcId& id = GLIMBERRY) {
        // The vector holds pointers, so the returned reference stays valid when a second chain is
        // added.
        onboardings.push_back(std::make_unique<ScriptedOnboarding>(key, id, script));
        Run(onboardings.back()->Load());
        return *onboardings.back();
    }
    void Show(ScriptedOnboarding& o) { Run(o.BringToLifeTimeState(State::IsShown, nullptr)); }
    void Hide(ScriptedOnboarding& o) { Run(o.BringToLifeTimeState(State::IsRendered, nullptr)); }
    void Run(const engine::Task<void>& task) {
        // Drives the loop until the task is done, for at most 5.0. The ASSERT below leaves only
        // this helper, so a task that hangs fails the test without stopping it here.
        runtime->Loop().AdvanceUntil([&] { return task.IsCompleted(); }, 5.0);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    // at() throws for a name the latest graph doesn't have, where operator[] would add a null
    // pointer and then call through it.
    void Resolve(const std::string& name) { script.live.at(name)->ResolveStep(); }
    // Marks steps executed in the savegame, as an earlier game would have left them.
    void StoreExecuted(const std::vector<std::string>& names) {
        // Writes only wasExecuted, and only for the Glimberry chain. It has to run before the show
        // whose steps should find the flags; a name missing from the table is skipped silently.
        for (const auto& [name, baseKey] : TUTORIAL_BASE_KEYS) {
            for (const auto& wanted : names) {
                if (name == wanted) PersistentSavegame::Instance()->SetItem(baseKey + ".wasExecuted", true);
            }
        }
    }
    // Hands over the entries and leaves the list empty, so the next check sees only what happened
    // since.
    Log TakeLog() { return std::exchange(script.log, {}); }
    Log TakeEvents() { return std::exchange(events, {}); }

    std::filesystem::path dir;
    std::unique_ptr<engine::Runtime> runtime;
    Script script;
    Log events;
    std::vector<std::unique_ptr<ScriptedOnboarding>> onboardings;
};

TEST_F(OnboardingStepWalkTest, AFreshChainLoadsDepthFirstAndWalksSubStepsBeforeNextSteps) {
    ScriptedOnboarding& onboarding = Loaded();
    Show(onboarding);
    // Pre-states bottom-up, each root entered right after its own load; the walk rests at the first
    // waiting step of every branch.
    EXPECT_EQ(TakeLog(),
              (Log{"pre ShowFirstInfo", "pre BuildFirstFarm", "pre ShowFirstFarm", "pre ShowAllFarms",
                   "pre RequestRating", "pre IntroduceFirstFarmUpgrade", "pre IntroduceFirstFarm",
                   "pre IntroDialogue", "start IntroDialogue", "resolve IntroDialogue", "start ShowFirstInfo",
                   "pre TransportCarrierClick", "pre ShowTransport", "start ShowTransport",
                   "resolve ShowTransport", "full ShowTransport", "start TransportCarrierClick"}));
    // Both grouping roots complete as soon as they resolve, even though IntroDialogue still has an
    // open sub-step.
    EXPECT_EQ(TakeEvents(), (Log{"BeginOnboarding", "CompleteOnboardingStep IntroDialogue",
                                 "CompleteOnboardingStep ShowTransport"}));
    EXPECT_EQ(onboarding.numberOfOnboardingSteps, 10);
    // Only fully executed steps count. ShowTransport has no sub-steps and is full at once;
    // IntroDialogue is resolved but waits for ShowFirstInfo.
    EXPECT_EQ(onboarding.completedSteps, 1);

    // The sub-step finishes its parent through OnSubstepFinished; the parent's next step then
    // resolves inside its StartStep and carries the walk down before the call returns.
    Resolve("ShowFirstInfo");
    EXPECT_EQ(TakeLog(), (Log{"resolve ShowFirstInfo", "full ShowFirstInfo", "full IntroDialogue",
                              "start IntroduceFirstFarm", "resolve IntroduceFirstFarm", "start ShowFirstFarm",
                              "resolve ShowFirstFarm", "start BuildFirstFarm"}));
    Resolve("BuildFirstFarm");
    // "full" climbs from BuildFirstFarm through its two ancestors, and only when
    // IntroduceFirstFarm is full does its next step start.
    EXPECT_EQ(TakeLog(), (Log{"resolve BuildFirstFarm", "full BuildFirstFarm", "full ShowFirstFarm",
                              "full IntroduceFirstFarm", "start IntroduceFirstFarmUpgrade"}));
    Resolve("IntroduceFirstFarmUpgrade");
    EXPECT_EQ(TakeLog(), (Log{"resolve IntroduceFirstFarmUpgrade", "full IntroduceFirstFarmUpgrade",
                              "start RequestRating", "resolve RequestRating", "full RequestRating",
                              "start ShowAllFarms"}));
    Resolve("ShowAllFarms");
    // Drops the events of the four resolves since the last check, so the next one shows only what
    // the final step raises.
    TakeEvents();
    Resolve("TransportCarrierClick");
    EXPECT_EQ(TakeEvents(), (Log{"CompleteOnboardingStep TransportCarrierClick", "CompleteOnboarding"}));
    EXPECT_EQ(onboarding.completedSteps, 10);
    EXPECT_TRUE(onboarding.onboardingCompleted->Value());
}

TEST_F(OnboardingStepWalkTest, StepKeysNestSubStepsAndOnlyTheThreeSavedExceptionsOfNextSteps) {
    Show(Loaded());
    for (const auto& [name, baseKey] : TUTORIAL_BASE_KEYS) {
        SCOPED_TRACE(name);
        EXPECT_EQ(script.live.at(name)->baseKey, baseKey);
        EXPECT_EQ(script.live.at(name)->wasExecuted->key, baseKey + ".wasExecuted");
    }
    // The exceptions hold only for their own predecessor.
    const struct {
        std::string predecessor, next;
        bool nested;
    } cases[] = {{"IntroduceFirstFarmUpgrade", "RequestRating", true},
                 {"RequestRating", "ShowAllFarms", true},
                 {"ShowTransport", "TransportCarrierClick", true},
                 {"ShowTransport", "RequestRating", false},
                 {"IntroDialogue", "ShowAllFarms", false},
                 {"IntroDialogue", "IntroduceFirstFarm", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.predecessor + " -> " + c.next);
        const ScriptedStep& step = *script.live.at(c.predecessor);
        // From IntroDialogue the next step gets the manager's key, from IntroduceFirstFarmUpgrade
        // it gets that step's own base key. Some pairs don't occur in the graph; the call needs
        // just the name.
        EXPECT_EQ(step.NextStepKey(c.next), c.nested ? step.baseKey : step.key);
    }
    // Every flag of a step is in the savegame after the first save, the unused one too.
    PersistentSavegame::Instance()->Save();
    // Each dot of a savegame key opens a nested object, so the "0" here is an object key and not
    // an array index.
    const auto& flags =
        PersistentSavegame::Instance()->Data()["worlds"]["WORLD_Quenchola"]["PC_GlimberryQuenchola"]
                                              ["OnBoardingManager"]["IntroDialogue"]["0"];
    // IntroDialogue resolved itself on start, but ShowFirstInfo is still waiting, so the first
    // flag is true and the second false.
    EXPECT_EQ(flags["wasExecuted"], true);
    EXPECT_EQ(flags["wasFullyExecuted"], false);
    EXPECT_EQ(flags["wasSubstepListExecuted"], false);
}

TEST_F(OnboardingStepWalkTest, ProgressSurvivesASaveAndReloadAndTheEventsAreRaisedOnce) {
    Show(Loaded());
    Resolve("ShowFirstInfo");
    Resolve("BuildFirstFarm");
    Restart();
    TakeLog();
    TakeEvents();

    ScriptedOnboarding& again = Loaded();
    Show(again);
    // Executed steps are passed through without a start; the walk rests where it stopped.
    Log starts;
    // Keeps only the starts; rfind with position 0 is a prefix test.
    for (const auto& line : TakeLog()) {
        if (line.rfind("start ", 0) == 0) starts.push_back(line);
    }
    EXPECT_EQ(starts, (Log{"start IntroduceFirstFarmUpgrade", "start TransportCarrierClick"}));
    EXPECT_EQ(TakeEvents(), Log{});
    // ShowFirstInfo, IntroDialogue, BuildFirstFarm, ShowFirstFarm, IntroduceFirstFarm and
    // ShowTransport.
    EXPECT_EQ(again.completedSteps, 6);

    Resolve("IntroduceFirstFarmUpgrade");
    // RequestRating lies between these two and needs no call, since it resolves itself when it is
    // started.
    Resolve("ShowAllFarms");
    Resolve("TransportCarrierClick");
    EXPECT_EQ(TakeEvents().back(), "CompleteOnboarding");
    Restart();
    TakeLog();

    ScriptedOnboarding& done = Loaded();
    Show(done);
    EXPECT_EQ(done.completedSteps, 10);
    EXPECT_EQ(TakeEvents(), Log{});
    for (const auto& line : TakeLog()) EXPECT_NE(line.rfind("start ", 0), 0u) << line;
}

TEST_F(OnboardingStepWalkTest, CompletionWaitsForTheLastRootAndComesAtOnceWhenEverythingIsDone) {
    // The first root's branch is done, the second is not: the count matches after the first root,
    // but the onboarding is not complete.
    StoreExecuted({"IntroDialogue", "ShowFirstInfo", "IntroduceFirstFarm", "ShowFirstFarm", "BuildFirstFarm",
                   "IntroduceFirstFarmUpgrade", "RequestRating", "ShowAllFarms"});
    ScriptedOnboarding& onboarding = Loaded();
    Show(onboarding);
    // ShowTransport is the only step that resolves in this show; steps found executed raise no
    // completion event again.
    EXPECT_EQ(TakeEvents(), (Log{"BeginOnboarding", "CompleteOnboardingStep ShowTransport"}));
    EXPECT_FALSE(onboarding.onboardingCompleted->Value());
    Resolve("TransportCarrierClick");
    EXPECT_EQ(TakeEvents(), (Log{"CompleteOnboardingStep TransportCarrierClick", "CompleteOnboarding"}));

    // A chain whose steps are all done completes during the show, and only once.
    ScriptedOnboarding& other = Loaded(RASPBERRY_KEY, RASPBERRY);
    for (const auto& [name, baseKey] : TUTORIAL_BASE_KEYS) {
        // Swaps the chain prefix: the cut leaves ".OnBoardingManager.IntroDialogue.0", which is
        // appended to the Raspberry key. The flags are written after the load and still count,
        // because the steps are created by the show.
        const std::string key = RASPBERRY_KEY + baseKey.substr(GLIMBERRY_KEY.size());
        PersistentSavegame::Instance()->SetItem(key + ".wasExecuted", true);
    }
    Show(other);
    EXPECT_EQ(TakeEvents(), (Log{"BeginOnboarding", "CompleteOnboarding"}));
    Hide(other);
    Show(other);
    EXPECT_EQ(TakeEvents(), Log{});
}

TEST_F(OnboardingStepWalkTest, AnEndedShowCancelsLateSubscribersAndItsStepsKeepOnlyTheirFlags) {
    ScriptedOnboarding& onboarding = Loaded();
    Show(onboarding);
    // Taken before the hide. The hidden graph still exists afterwards, so this pointer can be used
    // until the next show.
    ScriptedStep* stale = script.live.at("ShowFirstInfo");
    bool cancelledEarly = false;
    auto early = stale->CancelSignal().Subscribe([&](const bool&) { cancelledEarly = true; });
    Hide(onboarding);
    EXPECT_TRUE(cancelledEarly);

    // Code that subscribes after the hide ends at once.
    bool cancelledLate = false;
    auto late = stale->CancelSignal().Subscribe([&](const bool&) { cancelledLate = true; });
    EXPECT_TRUE(cancelledLate);

    // A continuation of the hidden show resolves its step: the flag is kept, nothing is started
    // and nothing is counted.
    TakeLog();
    TakeEvents();
    Resolve("ShowFirstInfo");
    // Neither "full ShowFirstInfo" nor a start follows, unlike the same call during a show.
    EXPECT_EQ(TakeLog(), (Log{"resolve ShowFirstInfo"}));
    EXPECT_EQ(onboarding.completedSteps, 1);

    // The next show walks on from the kept flag, with counts of its own graph only.
    Show(onboarding);
    EXPECT_EQ(onboarding.numberOfOnboardingSteps, 10);
    // ShowFirstInfo and IntroDialogue through the kept flag, and ShowTransport from the first
    // show.
    EXPECT_EQ(onboarding.completedSteps, 3);
    EXPECT_FALSE(script.live.at("ShowFirstInfo")->IsCancelled());
    Log starts;
    for (const auto& line : TakeLog()) {
        if (line.rfind("start ", 0) == 0) starts.push_back(line);
    }
    EXPECT_EQ(starts, (Log{"start IntroduceFirstFarm", "start ShowFirstFarm", "start BuildFirstFarm",
                           "start TransportCarrierClick"}));
}

TEST_F(OnboardingStepWalkTest, AHundredChainSwitchesLeaveTheBeforeSaveListenersUnchanged) {
    ScriptedOnboarding& first = Loaded();
    ScriptedOnboarding& second = Loaded(RASPBERRY_KEY, RASPBERRY);
    auto switchTo = [&](ScriptedOnboarding& from, ScriptedOnboarding& to) {
        Hide(from);
        Show(to);
    };
    Show(first);
    switchTo(first, second);
    // Measured after both chains have been shown once and with the second on screen, which is also
    // the state after each round of the loop.
    const size_t listeners = PersistentSavegame::Instance()->BeforeSaveListenerCount();
    // Two switches a round make the hundred.
    for (int i = 0; i < 50; ++i) {
        switchTo(second, first);
        switchTo(first, second);
    }
    EXPECT_EQ(PersistentSavegame::Instance()->BeforeSaveListenerCount(), listeners);

    // The values written for each key are those of the graph in use.
    Resolve("ShowFirstInfo");
    // The step resolved above belongs to the second chain, whose graph was built last. That chain
    // is hidden before the save, so the check covers a flag whose graph is no longer shown.
    switchTo(second, first);
    PersistentSavegame::Instance()->Save();
    // The default is false, so a flag that was never written fails the check too.
    EXPECT_EQ(PersistentSavegame::Instance()->GetValueOrDefault(
                  RASPBERRY_KEY + ".OnBoardingManager.IntroDialogue.0.ShowFirstInfo.0.wasExecuted", false),
              true);
}

}  // namespace
}  // namespace game
