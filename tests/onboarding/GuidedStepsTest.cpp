/*
 * Drives the onboarding steps that point a hand at a button, inside a running game whose clock
 * moves only when a test advances it. A test starts a step through Begin, pushes values into what
 * the step listens to, such as an entity's work step, the modal flag or the boost factor, and then
 * reads the step's completion flags and the pointer. Executed and fully executed are checked
 * apart, because a step resolves only once the hand has moved out. One overlay pointer serves the
 * whole fixture, so guidance left running by one step would disturb the next. The last test runs a
 * highlight machine with no step around it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/views/AdBoostModalHandler.h"
#include "ads/AdManager.h"
#include "ads/views/BoostModal.h"
#include "chain/GenericPCMetrics.h"
#include "chain/StandardProductionChain.h"
#include "core/savegame/PersistentSavegame.h"
#include "economy/shop/VIPManager.h"
#include "engine/MainLoop.h"
#include "engine/ui/Canvas.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/views/FocusOverlay.h"
#include "onboarding/views/FocusPointer.h"
#include "onboarding/guidance/HighlightIdleWorkersStateMachine.h"
#include "onboarding/guidance/OnboardingClickStateMachine.h"
#include "onboarding/steps/BoostButtonClickSteps.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "onboarding/steps/WorkerClickSteps.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "services/RunningGameFixture.h"
#include "services/views/ScriptedPlayer.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/BottomBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/GenericButton.h"
#include "world/views/ChainPartViews.h"
#include "world/views/ChainScene.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {
namespace {

// Names the same world and chain as the key prefix used in Begin; the two have to stay in step.
const PcId GLIMBERRY(GenericWorld::WorldTheme::Quenchola, GenericProductionChain::PcTheme::GlimberryQuenchola);

// The first chain of a running game drawn by the chain scene, with the focus overlay, the bottom bar
// and floor 0 built. Steps are built outside the chain's own graph, under a key of their own.
class GuidedStepsTest : public testing::RunningGameTest {
public:
    // The set-up callback is an argument of the base constructor, when the members of this class
    // do not exist yet. It therefore captures nothing and leaves its objects in the
    // LoadedGameObject registry.
    GuidedStepsTest()
        : RunningGameTest(true, [] {
              LoadedGameObject* registry = LoadedGameObject::Instance();
              registry->glimberryWorldPcTemplate = ChainScene::Template();
              registry->modalCollection =
                  engine::GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
              engine::GameObject* canvas = engine::GameObject::Create("Canvas");
              canvas->AddComponent<engine::Canvas>();
              // The overlay has to be built here, because the constructor body asks FocusOverlay
              // for the current pointer.
              registry->focusOverlay = FocusOverlay::Build(*canvas);
          }) {
        // The cast is to a reference, so a chain of another type throws std::bad_cast here instead
        // of leaving a null pointer for the tests to trip over.
        chain = &dynamic_cast<StandardProductionChain&>(*root->worldsHandler->GetPc(GLIMBERRY));
        pointer = FocusOverlay::CurrentPointer();
        floor = chain->farmHandler->GetFarm(0);
        chain->standardOnboarding->SetWithFirstFarm(true);
        floor->AddFreeEntity();
        root->uiOverlay->BuildBars();
        // Records only the change from hidden to shown between two Update frames. A hand that
        // stays out for many frames adds one entry, and one that hides and returns between two
        // frames adds none.
        watch = runtime->Loop().AddFrameCallback(engine::MainLoop::Phase::Update, [this] {
            if (pointer->IsShown() && !wasShown) shows.push_back(runtime->Loop().Time());
            wasShown = pointer->IsShown();
        });
        Advance(0.5);
    }
    // The callback captures this and reads members of this class, so it has to be removed before
    // they are destroyed.
    ~GuidedStepsTest() override { runtime->Loop().RemoveFrameCallback(watch); }

    void Advance(double seconds) { runtime->Loop().Advance(seconds); }
    // Attaches, loads and starts a step in that order, and returns it while the fixture keeps
    // ownership. The reference stays valid as more steps are added, since the vector moves the
    // unique_ptr and not the step itself. Steps live until the fixture goes, so those from earlier
    // rounds of a loop are still there in later ones.
    template <class S>
    S& Begin() {
        auto step = std::make_unique<S>("worlds.WORLD_Quenchola.PC_GlimberryQuenchola.OnBoardingManager.Test", GLIMBERRY, 0);
        S& s = *step;
        step->AttachTo(chain->standardOnboarding, chain->standardOnboarding->CurrentShow());
        step->OnLoaded();
        steps.push_back(std::move(step));
        s.CheckAndStartStep();
        return s;
    }
    engine::GameObject* ObjectOf(GenericButton* button) { return button ? &button->gameObject() : nullptr; }
    // A hidden pointer counts as pointing at nothing, whatever target it still holds.
    bool PointsAt(engine::GameObject* object) const { return pointer->IsShown() && pointer->target.get() == object; }
    // How often the hand came in since the given game time.
    int ShowsSince(double time) const {
        int n = 0;
        // The bound is inclusive: with shows at 1.0 and 4.5, asking since 4.5 gives 1.
        for (double t : shows) n += t >= time ? 1 : 0;
        return n;
    }

    // These three pointers are borrowed from the running game; the fixture does not delete them.
    StandardProductionChain* chain = nullptr;
    FocusPointer* pointer = nullptr;
    StandardFarmHandler* floor = nullptr;
    std::vector<std::unique_ptr<GenericOnBoardingStep>> steps;
    std::vector<double> shows;
    bool wasShown = false;
    engine::MainLoop::Id watch = 0;
};

// One row per worker click step: the entity whose work cycle completes it and the button pointed at.
struct WorkerRow {
    // Used with SCOPED_TRACE, so that a failure inside a loop over the rows tells which step it
    // belongs to.
    std::string name;
    // Functions and not stored pointers, because the table is built without a game; each looks up
    // its object when it is called with the test or its chain.
    std::function<GenericOnBoardingStep&(GuidedStepsTest&)> begin;
    std::function<ProductiveEntityControl&(StandardProductionChain&)> entity;
    std::function<GenericButton*(StandardProductionChain&)> button;
};

// The lambdas that hand out a step or an entity spell out a reference return type. Without it the
// deduced type would drop the reference, and the lambda would try to return a copy. The button
// lambdas return pointers and need no such care.
std::vector<WorkerRow> WorkerRows() {
    return {
        {"FarmerClick", [](GuidedStepsTest& t) -> GenericOnBoardingStep& { return t.Begin<FarmerClick>(); },
         [](StandardProductionChain& c) -> ProductiveEntityControl& { return *c.farmHandler->GetFarm(0); },
         [](StandardProductionChain& c) { return c.farmHandler->GetFarm(0)->GetFarmControl()->GetWorkerButton(); }},
        {"ProductionClick", [](GuidedStepsTest& t) -> GenericOnBoardingStep& { return t.Begin<ProductionClick>(); },
         [](StandardProductionChain& c) -> ProductiveEntityControl& { return c.factoryHandler->GetFactory(); },
         [](StandardProductionChain& c) {
             return c.factoryHandler->GetFactory().GetFactoryControl()->GetOperationButton();
         }},
        {"TransportCarrierClick",
         [](GuidedStepsTest& t) -> GenericOnBoardingStep& { return t.Begin<TransportCarrierClick>(); },
         [](StandardProductionChain& c) -> ProductiveEntityControl& { return c.transportHandler->GetTransport(); },
         [](StandardProductionChain& c) {
             return c.transportHandler->GetTransport().GetFarmTransport()->GetWorkerButton();
         }},
    };
}

// All rows run in the same game, one after the other, so each round must leave the pointer hidden
// for the next.
TEST_F(GuidedStepsTest, EachWorkerClickStepPointsAtItsButtonAndCompletesWhenItsEntityStartsWorking) {
    for (const WorkerRow& row : WorkerRows()) {
        SCOPED_TRACE(row.name);
        ProductiveEntityControl& entity = row.entity(*chain);
        ASSERT_NE(entity.nextWorkStepObservable, nullptr);
        // The entity has to be waiting before the step begins, since one that is already working
        // completes the step at once.
        entity.nextWorkStepObservable->OnNext(ProductiveEntityControl::WAIT_FOR_MANUAL_START);
        GenericOnBoardingStep& step = row.begin(*this);
        Advance(1.2);
        EXPECT_TRUE(PointsAt(ObjectOf(row.button(*chain))));
        EXPECT_FALSE(step.CheckWasExecuted());

        // A dialog takes the hand away; it comes back once the dialog closes.
        ModalHandler::Instance()->isAnyModalActive.SetValue(true);
        // No frame runs between the flag and this check, so the hand must be withdrawn within the
        // SetValue call itself.
        EXPECT_FALSE(pointer->IsShown());
        ModalHandler::Instance()->isAnyModalActive.SetValue(false);
        Advance(1.2);
        EXPECT_TRUE(PointsAt(ObjectOf(row.button(*chain))));

        // Another step of the machine's rhythm does not complete it; the start of a cycle does.
        entity.nextWorkStepObservable->OnNext(ProductiveEntityControl::MANUAL_START);
        EXPECT_FALSE(step.CheckWasExecuted());
        entity.nextWorkStepObservable->OnNext(ProductiveEntityControl::START);
        EXPECT_TRUE(step.CheckWasExecuted()) << "executed before the hand is out";
        // Still in the same instant as the START above: the step knows it is done, but its hand
        // has not finished leaving.
        EXPECT_FALSE(step.CheckWasFullyExecuted());
        Advance(1.0);
        EXPECT_TRUE(step.CheckWasFullyExecuted()) << "resolved once the hand moved out";
        EXPECT_FALSE(pointer->IsShown());
        Advance(10);
        EXPECT_FALSE(pointer->IsShown()) << "the guidance ended with the step";
    }
}

TEST_F(GuidedStepsTest, AnEntityAlreadyWorkingCompletesItsClickStepAtOnceWithoutAPointer) {
    for (const WorkerRow& row : WorkerRows()) {
        SCOPED_TRACE(row.name);
        // START is pushed before the step exists, so the step has to find out the entity's present
        // state when it starts and cannot rely on a later event.
        row.entity(*chain).nextWorkStepObservable->OnNext(ProductiveEntityControl::START);
        GenericOnBoardingStep& step = row.begin(*this);
        // Checked with no frame in between; resolving fully is only expected after time has
        // passed.
        EXPECT_TRUE(step.CheckWasExecuted());
        Advance(3);
        EXPECT_TRUE(step.CheckWasFullyExecuted());
        EXPECT_FALSE(pointer->IsShown());
    }
}

// Unlike the table test, no work step is pushed in from outside here; the floor's own click
// handler has to produce the one that completes the step.
TEST_F(GuidedStepsTest, TappingTheFirstFloorsWorkerCompletesFarmerClick) {
    auto& step = Begin<FarmerClick>();
    Advance(1.2);
    GenericButton* worker = floor->GetFarmControl()->GetWorkerButton();
    ASSERT_TRUE(PointsAt(ObjectOf(worker)));
    // What the worker button does: the floor's cycle begins, and with it the step completes.
    floor->onWorkerClick();
    Advance(0.1);
    EXPECT_TRUE(step.CheckWasExecuted());
    Advance(1);
    EXPECT_TRUE(step.CheckWasFullyExecuted());
}

TEST_F(GuidedStepsTest, HidingTheChainEndsTheGuidanceAndLeavesTheStepForTheNextShow) {
    auto& step = Begin<FarmerClick>();
    Advance(1.2);
    // Makes sure there is a machine to lose; otherwise the null check after the hide would prove
    // nothing.
    ASSERT_NE(step.stateMachine, nullptr);
    const double hide = runtime->Loop().Time();
    // Begin attached the step to the current show, and bringing the chain to IsRendered ends that
    // show.
    auto hidden = chain->standardOnboarding->BringToLifeTimeState(PcLifetimeHook::LifeTimeState::IsRendered, nullptr);
    Advance(0.1);
    EXPECT_EQ(step.stateMachine, nullptr) << "destroyed and dropped";
    // This START would complete a step that was still listening, as the table test shows, so it
    // proves that the hide cut the connection.
    floor->nextWorkStepObservable->OnNext(ProductiveEntityControl::START);
    Advance(10);
    EXPECT_FALSE(step.CheckWasExecuted());
    // Counting the shows also catches a hand that came in and left again within the ten seconds,
    // which a look at the final state would miss.
    EXPECT_EQ(ShowsSince(hide), 0);
}

TEST_F(GuidedStepsTest, AHideWhileTheHandMovesOutStillResolvesTheExecutedStep) {
    auto& step = Begin<FarmerClick>();
    Advance(1.2);
    floor->nextWorkStepObservable->OnNext(ProductiveEntityControl::START);
    ASSERT_TRUE(step.CheckWasExecuted());
    // The hide must fall between executed and fully executed; if the step had already resolved
    // here, the test would not reach the case it is about.
    ASSERT_FALSE(step.CheckWasFullyExecuted());
    auto hidden = chain->standardOnboarding->BringToLifeTimeState(PcLifetimeHook::LifeTimeState::IsRendered, nullptr);
    // Much shorter than the full second the hand is given to leave in the click test, so the
    // completion has to come from the hide.
    Advance(0.1);
    EXPECT_TRUE(step.onFinishStep.IsCompleted()) << "its effect is applied, not lost with the show";
}

// Entitlements and later chains skip the boost step; a running boost completes it.
TEST_F(GuidedStepsTest, ClickBoostButtonCompletesAtOnceForEntitlementsLaterChainsAndARunningBoost) {
    // The cases share one game, so each has to undo what it arranged. If permanent VIP stayed on,
    // for example, the running boost case would complete at once even if the boost factor were
    // ignored.
    struct Case {
        const char* name;
        std::function<void(GuidedStepsTest&)> arrange;
        std::function<void(GuidedStepsTest&)> undo;
    };
    auto* vip = root->VipManager.get();
    WorldOnboarding* world = root->worldsHandler->GetWorld(GLIMBERRY).worldOnboarding.get();
    const std::vector<Case> cases = {
        {"permanent VIP", [vip](GuidedStepsTest&) { vip->hasPermanentVIP->SetValue(true); },
         [vip](GuidedStepsTest&) { vip->hasPermanentVIP->SetValue(false); }},
        {"permanent income boost", [vip](GuidedStepsTest&) { vip->hasPermanentIncomeBoost->SetValue(true); },
         [vip](GuidedStepsTest&) { vip->hasPermanentIncomeBoost->SetValue(false); }},
        {"later chain", [world](GuidedStepsTest&) { world->SetFirstPcOnboardingCompleted(true); },
         [world](GuidedStepsTest&) { world->SetFirstPcOnboardingCompleted(false); }},
        {"running boost", [](GuidedStepsTest& t) { t.chain->metrics->boostFactor.SetValue(1.5f); },
         [](GuidedStepsTest& t) { t.chain->metrics->boostFactor.SetValue(0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange(*this);
        auto& step = Begin<ClickBoostButton>();
        EXPECT_TRUE(step.CheckWasExecuted());
        Advance(1.5);
        EXPECT_TRUE(step.CheckWasFullyExecuted());
        EXPECT_FALSE(pointer->IsShown());
        // A step that completes at its start must not leave a guidance machine behind that could
        // bring the hand in later.
        EXPECT_EQ(step.stateMachine, nullptr);
        c.undo(*this);
    }
}

TEST_F(GuidedStepsTest, TheBoostHandFollowsDialogsAndAdsAndTheStepCompletesOnlyAboveTheThreshold) {
    ASSERT_NE(root->uiOverlay->bottomBar.get(), nullptr);
    engine::GameObject* boost = &root->uiOverlay->bottomBar->boostButton->gameObject();
    // The first half of the test depends on there being no ad, so this is asserted and not
    // assumed.
    ASSERT_FALSE(root->AdManager->GetIsAdAvailable().Value());
    auto& step = Begin<ClickBoostButton>();
    Advance(1.2);
    EXPECT_TRUE(PointsAt(boost)) << "no ad and no dialog: the hint cycles anyway";

    ModalHandler::Instance()->isAnyModalActive.SetValue(true);
    EXPECT_FALSE(pointer->IsShown());
    // Taken while the dialog still hides the hand, so every show counted from here on happened
    // after the dialog.
    const double closed = runtime->Loop().Time();
    ModalHandler::Instance()->isAnyModalActive.SetValue(false);
    // The first hint came within 1.2 s, so eight seconds without one is more than a late arrival.
    Advance(8);
    EXPECT_EQ(ShowsSince(closed), 0) << "after a dialog, without an ad, the hand stays away";

    // The ad becoming available is the only thing that changes here, so it alone must bring the
    // hand back.
    root->AdManager->SetIsEngineAdAvailable(true);
    ASSERT_TRUE(root->AdManager->GetIsAdAvailable().Value());
    Advance(1.2);
    EXPECT_TRUE(PointsAt(boost));

    // The two values bracket the threshold: 0.01 leaves the step open, and 0.02 completes it
    // within the same call.
    chain->metrics->boostFactor.SetValue(0.01f);
    EXPECT_FALSE(step.CheckWasExecuted()) << "exactly 0.01 is no boost";
    chain->metrics->boostFactor.SetValue(0.02f);
    EXPECT_TRUE(step.CheckWasExecuted());
    Advance(1);
    EXPECT_TRUE(step.CheckWasFullyExecuted());
    EXPECT_EQ(step.stateMachine, nullptr);
}

TEST_F(GuidedStepsTest, TheScriptedPlayerTapsTheBoostButtonWhileTheHandPointsAtItAndClosesTheDialog) {
    // The bar as the game scene binds it, with the boost button revealed and an ad to offer.
    root->uiOverlay->GetBottomBarLogic()->SetBottomBar(root->uiOverlay->bottomBar.get());
    root->uiOverlay->SetProductionChain(GLIMBERRY);
    chain->standardOnboarding->SetWithBoostButton(true);
    root->AdManager->SetIsEngineAdAvailable(true);
    BoostModal* dialog = AdBoostModalHandler::Instance()->GetModal();
    ASSERT_NE(dialog, nullptr);
    // Declared before the subscription whose callback refers to it, so it outlives that callback.
    int closings = 0;
    engine::rx::Subscription closed =
        dialog->CloseAsObservable().Subscribe([&](const ModalControl::CloseType&) { ++closings; });
    Begin<ClickBoostButton>();
    ScriptedPlayer player(*root);
    // The intro's character covers the bar until the player has tapped through its texts.
    for (int second = 1; second <= 40 && closings == 0; ++second) {
        Advance(1);
        player.Play(second);
    }
    EXPECT_GE(closings, 1) << "the tap opened the income-boost dialog and the player closed it";
    EXPECT_FALSE(dialog->IsOpen());
}

TEST_F(GuidedStepsTest, TheIdleWorkerHighlightSkipsBusyPlacesAndPointsAtAnIdleWorkerUntilItStarts) {
    auto machine = std::make_shared<HighlightIdleWorkersStateMachine>(GLIMBERRY, true);
    std::vector<std::pair<double, int32_t>> states;
    // Subscribes to the machine and stores each step with the game time it arrived at. It is a
    // lambda because the test subscribes again after restarting the machine.
    auto record = [&] {
        return machine->NextWorkStepAsObservable().Subscribe(
            [&](const int32_t& s) { states.push_back({runtime->Loop().Time(), s}); });
    };
    using H = HighlightIdleWorkersStateMachine;

    // Every place busy: START, 1 s, four skips of 0.1 s, then round again at once.
    floor->workerIsIdle = false;
    machine->Start();
    engine::rx::Subscription watch = record();
    // A round takes 1.0 + 4 x 0.1 = 1.4 s, so three seconds hold two rounds of seven steps, more
    // than the nine entries compared below.
    Advance(3);
    std::vector<int32_t> order;
    for (const auto& s : states) order.push_back(s.second);
    // Has to stop the test on failure, because the lines below index the list and take an iterator
    // nine places in.
    ASSERT_GE(order.size(), 9u);
    EXPECT_EQ(std::vector<int32_t>(order.begin(), order.begin() + 9),
              (std::vector<int32_t>{H::IDLE, H::START, H::SHOW_FARM_POINTER, H::SHOW_TRANSPORT_POINTER,
                                    H::SHOW_FACTORY_POINTER, H::SHOW_PUMP_POINTER, H::HANDLE_OTHER_LOGIC, H::IDLE,
                                    H::START}));
    // Entry 1 is START and entry 2 the farm place, so this is the one-second wait. Entries 2 to 6
    // span the four skipped places.
    EXPECT_NEAR(states[2].first - states[1].first, 1.0, 0.1);
    EXPECT_NEAR(states[6].first - states[2].first, 0.4, 0.1);
    EXPECT_FALSE(pointer->IsShown());

    // The first floor's worker idle: the hand points at it until the floor starts working, then moves
    // out, and the next place follows 2.5 s later.
    machine->Stop();
    floor->workerIsIdle = true;
    machine->Start();
    watch = record();
    // Drops the entries of the first run, so that a transport time found below can only come from
    // this one.
    states.clear();
    // START lasts one second, so at 1.2 s the machine has reached the farm place and the hand is
    // due.
    Advance(1.2);
    GenericButton* worker = floor->GetFarmControl()->GetWorkerButton();
    EXPECT_TRUE(PointsAt(ObjectOf(worker)));
    const double started = runtime->Loop().Time();
    floor->nextWorkStepObservable->OnNext(ProductiveEntityControl::START);
    EXPECT_FALSE(pointer->IsShown()) << "withdrawn at once";
    Advance(3);
    // Stays at -1 if the transport place is never reached; the difference below is then negative
    // and the check fails.
    double transport = -1;
    // Keeps the last match, but only one fits: after transport at 2.5 s, the next round would need
    // more than another second, beyond the three that pass.
    for (const auto& s : states) {
        if (s.second == H::SHOW_TRANSPORT_POINTER) transport = s.first;
    }
    EXPECT_NEAR(transport - started, 2.5, 0.1);
    // No step owns this machine, so the test ends it itself.
    machine->Destroy();
}

}  // namespace
}  // namespace game
