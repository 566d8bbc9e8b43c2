/*
 * Drives the factory entity through whole batches, first without a scene, reading its counters,
 * work steps and the values it keeps in shown, then drawn by the chain scene's own view. The
 * fixtures bring the factory to WorkerIsStarted, fill its counters, render it and record the
 * published work steps in seen. Simulated time moves through Advance and Frame, so a batch is
 * followed along its 3 s of mixing and 3 s of filling until it ships. Most onboarding flags and
 * the supervisor reveal are read when rendering starts, so a test that changes them renders the
 * factory again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/EntityTestKind.h"
#include "engine/ui/Text.h"
#include "entities/views/GlimberryFunnelControl.h"
#include "entities/views/QuencholaBlender.h"
#include "entities/views/QuencholaFactoryControl.h"
#include "entities/views/QuencholaWaterControl.h"
#include "entities/views/ShipProducts.h"
#include "entities/views/QuencholaFarmBackground.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/localisation/DynamicText.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/views/ChainScene.h"
#include "world/views/StandardPcControl.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorControl.h"

namespace game::testing {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using F = StandardFactoryEntity;

// Level 1 of the fixture's production table: 3 s mixing, 3 s filling, batches of 100.
class FactoryTest : public EntityTest {
protected:
    // The factory is left at WorkerIsStarted, one stage short of rendering, so that a test can
    // fill the counters before any work begins.
    void SetUp() override {
        EntityTest::SetUp();
        factory = std::make_unique<F>("test.pc.factoryHandler.StandardFactoryHandler", PcId(), nullptr);
        // The lambda reads the member when the factory asks, so a test can change boostFactor
        // after the set-up and the next sale uses the new value.
        factory->boostFactorOf = [this] { return boostFactor; };
        ASSERT_TRUE(factory->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    }
    // Rendered and automated, with the counters given; returns at the first START.
    void Run(double water, double fruit) {
        // The counters come before the automation because the first START takes its batch out of
        // them at once: with 30 and 500 the water already reads 0 when this method returns.
        factory->GetWaterCounter().SetValue(GigaNumber(water));
        factory->GetFruitCounter().SetValue(GigaNumber(fruit));
        // The null scene renders the factory without a view, so tests read what a view would be
        // given from factory->shown.
        ASSERT_TRUE(factory->BringToLifeTimeState(State::IsRendered, nullptr).IsCompleted());
        // Subscribing before SetAutomation makes sure the first START is recorded; callers look at
        // seen.back() or take a count right after this method. Calling Run again replaces the
        // subscription of the earlier call.
        steps = factory->NextWorkStepAsObservable().Subscribe([this](const int32_t& s) { seen.push_back(s); });
        factory->SetAutomation(true);
        Frame();
        Frame();
    }
    // Counts over everything recorded since the last seen.clear(), so a test that wants a later
    // stretch takes the difference of two calls.
    int Count(int32_t step) const { return static_cast<int>(std::count(seen.begin(), seen.end(), step)); }

    std::unique_ptr<F> factory;
    float boostFactor = 0.0f;
    std::vector<int32_t> seen;
    // Declared last and therefore destroyed first, before the vector its callback writes to and
    // the factory it listens to.
    engine::rx::Subscription steps;
};

TEST_F(FactoryTest, ANewFactoryStartsWithTenThousandWaterAndNothingElse) {
    EXPECT_EQ(factory->GetWaterCounter().Value(), GigaNumber(10000));
    EXPECT_EQ(factory->GetFruitCounter().Value(), GigaNumber());
    EXPECT_EQ(factory->factoryModel().outputCounter->Value(), GigaNumber());
    // A batch needs both inputs, so 10000 water with 0 fruit is not yet work.
    EXPECT_FALSE(factory->IsWorkAvailable());
    EXPECT_EQ(factory->GetProducingSubEntityCount(), 1);
}

TEST_F(FactoryTest, ABatchTakesEqualWaterAndFruitUpToTheBatchSizeAndShowsItsProgress) {
    // The batch is the smallest of 30 water, 500 fruit and the batch size 100, which is 30. The
    // water runs out and 500 - 30 = 470 fruit stay behind.
    Run(30, 500);
    ASSERT_EQ(seen.back(), ProductiveEntityControl::START);
    EXPECT_EQ(factory->GetWaterCounter().Value(), GigaNumber());
    EXPECT_EQ(factory->GetFruitCounter().Value(), GigaNumber(470));
    EXPECT_EQ(factory->progressingQuencholaAmount, GigaNumber(30));
    EXPECT_EQ(factory->shown.barText, "30");
    EXPECT_FLOAT_EQ(factory->shown.barMax, 24.0f);  // quarter seconds of mixing and filling
    // The bar runs two quarter seconds ahead of the clock: after one quarter it shows 1 + 2 = 3,
    // and at 0.75 s, after three quarters, 3 + 2 = 5.
    Advance(0.25);
    EXPECT_FLOAT_EQ(factory->shown.barValue, 3.0f);
    Advance(0.5);
    EXPECT_FLOAT_EQ(factory->shown.barValue, 5.0f);
    // Brings the clock to 0.25 + 0.5 + 5.3 = 6.05 s, just past the 6 s of mixing and filling, so
    // one batch has shipped and a second cannot have.
    Advance(5.3);
    EXPECT_EQ(Count(F::SHIP), 1);
    // boostFactor is 0 here and still counts as 1, so 30 units earn 30 cash. The sale also empties
    // the output counter.
    EXPECT_EQ(cashCounter->Value(), GigaNumber(30));
    EXPECT_EQ(factory->factoryModel().outputCounter->Value(), GigaNumber());
    EXPECT_FLOAT_EQ(factory->shown.truckSeconds, 1.9f);
    EXPECT_EQ(factory->shown.collectingText, "+30");
    EXPECT_EQ(Count(F::FILL), 0) << "FILL is never entered";
}

TEST_F(FactoryTest, ASoldBatchCreditsTheOutputTimesTheChainsBoostFactorAtLeastOnce) {
    struct Case {
        float factor;
        double credited;
    };
    // The larger of 1 and the hook's value is applied: 50 × 3 = 150, while 0.5 and 0 both give 50
    // × 1 = 50.
    for (const Case& c : {Case{3.0f, 150}, Case{0.5f, 50}, Case{0.0f, 50}}) {
        SCOPED_TRACE(c.factor);
        boostFactor = c.factor;
        // Each sale adds to the cash and empties the output, so both are set anew for every case;
        // otherwise the second case would read 150 + 50.
        SetCash(0);
        factory->factoryModel().outputCounter->SetValue(GigaNumber(50));
        factory->CollectMoney();
        EXPECT_EQ(cashCounter->Value(), GigaNumber(c.credited));
        EXPECT_EQ(factory->factoryModel().outputCounter->Value(), GigaNumber());
    }
}

TEST_F(FactoryTest, AFailedSaleIsLoggedAndTheOutputWaitsForTheNextBatch) {
    // With no cash counter the sale has nowhere to go. CollectMoney must then leave the 50 in the
    // output counter, so that a later sale can still credit them.
    env->cash = nullptr;
    factory->factoryModel().outputCounter->SetValue(GigaNumber(50));
    factory->CollectMoney();
    EXPECT_EQ(factory->factoryModel().outputCounter->Value(), GigaNumber(50));
    bool logged = false;
    // Every logged line is searched, so other messages around the expected one do not matter. The
    // test does depend on this wording being part of the logged text.
    for (const auto& line : log.Lines()) logged |= line.text.find("POTENTIAL ERROR") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(FactoryTest, AnEmptyInputRetriesEveryQuarterSecondAndChangesNothing) {
    // Each input is empty in one round, since either one alone must hold the batch back.
    for (auto [water, fruit] : {std::pair{0.0, 500.0}, std::pair{500.0, 0.0}}) {
        SCOPED_TRACE(water);
        // Drops the steps of the earlier round, so the BLEND count below belongs to this round
        // alone.
        seen.clear();
        Run(water, fruit);
        // A quarter second and the frame that takes the zero-delay START.
        const int starts = Count(ProductiveEntityControl::START);
        Advance(2.0);
        // The START steps seen before the 2 s are taken off. Two seconds hold 8 quarter seconds,
        // which is the upper bound; the frames each retry needs on top stretch the interval, so 6
        // are enough.
        const int retries = Count(ProductiveEntityControl::START) - starts;
        EXPECT_GE(retries, 6);
        EXPECT_LE(retries, 8);
        EXPECT_EQ(Count(F::BLEND), 0);
        // START is reached but BLEND is not, so neither counter may lose anything, including the
        // one that holds 500.
        EXPECT_EQ(factory->GetWaterCounter().Value(), GigaNumber(water));
        EXPECT_EQ(factory->GetFruitCounter().Value(), GigaNumber(fruit));
        // Leaving the rendered state ends this round's retries, and the next Run can again render
        // from WorkerIsStarted with new counters.
        ASSERT_TRUE(factory->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    }
}

TEST_F(FactoryTest, PerformanceIsTheTableValueUnlessAParameterIsBoosted) {
    StandardFactoryModel& m = factory->factoryModel();
    // Copied before any boost, for the exact comparison at the end. From the table it is 100 / (3
    // + 3), about 16.7.
    const GigaNumber table = m.performance->currentValue;
    EXPECT_FALSE(m.performance->isBoosted.Value());
    m.mixingTime->SetBoostValue(2.0f / 3.0f, true);  // 3 s → 2 s
    EXPECT_TRUE(m.performance->isBoosted.Value());
    EXPECT_NEAR(m.performance->currentValue.GetValue(), 20.0, 1e-3);  // 100 / (2 + 3)
    // A factor of 1 counts as no boost: the flag drops and the performance equals the table value
    // exactly, with no rounding left over from the 2/3.
    m.mixingTime->SetBoostValue(1.0f, true);
    EXPECT_FALSE(m.performance->isBoosted.Value());
    EXPECT_EQ(m.performance->currentValue, table);
}

TEST_F(FactoryTest, AnActiveSupervisorShortensTheMixingTime) {
    using S = SupervisorModel::ManagerState;
    ASSERT_TRUE(factory->BringToLifeTimeState(State::IsRendered, nullptr).IsCompleted());
    SupervisorControl supervisor(std::make_unique<SupervisorModel>("test.supervisor", PcId()));
    // The boost acts on the functions in this set. With MixingTime alone the filling stays at 3 s,
    // which is why the performance below divides by 2 + 3.
    supervisor.supervisorModel->functionSet.SortedSet()->insert(SupervisorModel::BoostFunction::MixingTime);
    supervisor.supervisorModel->boostValue.SetValue(1.5f);
    // The state is already active when the supervisor is assigned, so AssignSupervisor itself has
    // to apply the boost, with no later state change to trigger it.
    supervisor.supervisorModel->managerState.SetValue(S::BoostIsActive);
    ASSERT_NE(factory->GetSupervisorBoostControl(), nullptr);
    factory->GetSupervisorBoostControl()->AssignSupervisor(&supervisor);
    StandardFactoryModel& m = factory->factoryModel();
    // The boost value divides the time: 3 s / 1.5 = 2 s.
    EXPECT_FLOAT_EQ(m.mixingTime->currentValue, 2.0f);
    EXPECT_NEAR(m.performance->currentValue.GetValue(), 20.0, 1e-3);  // 100 / (2 + 3)
    EXPECT_TRUE(m.mixingSpeed->isBoosted.Value());
    // Taking the supervisor away has to undo the boost by itself, although the supervisor's own
    // state still says BoostIsActive.
    factory->GetSupervisorBoostControl()->UnassignSupervisor();
    EXPECT_FLOAT_EQ(m.mixingTime->currentValue, 3.0f);
    EXPECT_FALSE(m.performance->isBoosted.Value());
}

TEST_F(FactoryTest, StoppingTheRenderingLosesTheBatchInProgressButKeepsTheCounters) {
    // 100 of each makes a full batch, so both counters are already empty when the rendering stops
    // 1 s into the mixing.
    Run(100, 100);
    Advance(1);
    ASSERT_TRUE(factory->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    // Long enough for the batch to ship if its remaining 5 s had gone on running.
    Advance(10);
    EXPECT_EQ(Count(F::SHIP), 0);
    EXPECT_EQ(cashCounter->Value(), GigaNumber());
    // The 100 water taken at START are not given back; they are lost with the batch.
    EXPECT_EQ(factory->GetWaterCounter().Value(), GigaNumber());
    // Read after the stop, so the check holds for whatever value the bar stopped at and shows that
    // no later tick moves it.
    const float bar = factory->shown.barValue;
    Advance(1);
    EXPECT_EQ(factory->shown.barValue, bar) << "the ticks stopped with the rendering";
}


// The chain scene's own factory view, as the desktop front end draws it.
class FactoryViewTest : public FactoryTest {
protected:
    void SetUp() override {
        FactoryTest::SetUp();
        scene = engine::GameObject::Instantiate(ChainScene::Template())->GetComponent<StandardPcControl>();
        ASSERT_NE(scene, nullptr);
        view = dynamic_cast<QuencholaFactoryControl*>(scene->GetFactoryControl());
        ASSERT_NE(view, nullptr);
        // Filled before rendering, so the view's texts start at 30 and 500 and the first batch
        // will be 30, limited by the water.
        factory->GetWaterCounter().SetValue(GigaNumber(30));
        factory->GetFruitCounter().SetValue(GigaNumber(500));
        ASSERT_TRUE(factory->BringToLifeTimeState(State::IsRendered, scene).IsCompleted());
        // The view tests start their batches by a click and do not call Run, so the steps are
        // recorded from here on.
        steps = factory->NextWorkStepAsObservable().Subscribe([this](const int32_t& s) { seen.push_back(s); });
    }
    static std::string TextOf(const engine::WeakRef<GenericText>& t) { return t->TextElement()->text; }
    static bool On(const engine::WeakRef<engine::GameObject>& o) { return o->activeSelf(); }
    // Renders the factory again, so what is read at the start of rendering is read anew.
    void Rerender() {
        ASSERT_TRUE(factory->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
        ASSERT_TRUE(factory->BringToLifeTimeState(State::IsRendered, scene).IsCompleted());
    }
    // gtest's ASSERT macros need a function returning void, so a missing or different bar type is
    // reported with EXPECT here.
    ProgressbarController& Bar() const {
        auto* bar = dynamic_cast<ProgressbarController*>(view->GetProgressBar());
        EXPECT_NE(bar, nullptr);
        return *bar;
    }
    std::string BarText() const {
        return dynamic_cast<GenericText*>(Bar().progressbarHighlightText.get())->TextElement()->text;
    }

    StandardPcControl* scene = nullptr;
    QuencholaFactoryControl* view = nullptr;
};

TEST_F(FactoryViewTest, TheViewsTextsFollowTheCountersAndTheLevelUntilRenderingStops) {
    EXPECT_EQ(factory->GetFactoryControl(), view);
    EXPECT_EQ(TextOf(view->waterStorageText), "30");
    EXPECT_EQ(TextOf(view->fruitStorageText), "500");
    EXPECT_EQ(TextOf(view->levelCountText), std::to_string(factory->GetEntityLevel().Value()));
    // No frame passes between this change and the reading of the text, so the update has to arrive
    // together with the counter's change.
    factory->GetFruitCounter().SetValue(GigaNumber(120));
    EXPECT_EQ(TextOf(view->fruitStorageText), "120");
    ASSERT_TRUE(factory->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    factory->GetFruitCounter().SetValue(GigaNumber(7));
    EXPECT_EQ(TextOf(view->fruitStorageText), "120") << "a view no longer rendered hears nothing";
    EXPECT_EQ(factory->GetFactoryControl(), nullptr);
}

TEST_F(FactoryViewTest, AClickOnTheOperationButtonRunsOneBatchThroughTheViewsAnimators) {
    view->operationButton->OnButtonClick();
    // As in Run, the batch is taken within two frames, which lowers the texts to 30 - 30 = 0 and
    // 500 - 30 = 470.
    Frame();
    Frame();
    ASSERT_EQ(seen.back(), ProductiveEntityControl::START);
    EXPECT_EQ(TextOf(view->waterStorageText), "0");
    EXPECT_EQ(TextOf(view->fruitStorageText), "470");
    // The feeds pour for the first 0.3 of the 3 s mixing; the blender starts after them.
    engine::Animator& blender = *view->blender->blenderAnimator.get();
    EXPECT_TRUE(blender.Calls().empty());
    // 0.95 s lies just past the 0.3 × 3 s = 0.9 s of pouring, so the blender has just received its
    // start calls.
    Advance(0.95);
    EXPECT_EQ(blender.Calls(), (std::vector<std::string>{"SetInteger glimberryFruitId 0", "SetFloat speed 2.222238",
                                                         "SetTrigger startMixing"}));
    ShipProducts& shipping = *view->shipping.get();
    EXPECT_EQ(shipping.conveyorBeltAnimation->CurrentStateName(), "ConveyorAnimation");  // its first state
    // The state name is ConveyorAnimation from the beginning, so the empty call list is what shows
    // that the belt has not been started.
    EXPECT_TRUE(shipping.conveyorBeltAnimation->Calls().empty()) << "filling starts after the mixing";
    // The clock reaches 0.95 + 2.15 = 3.1 s, a tenth of a second into the filling.
    Advance(2.15);
    EXPECT_EQ(shipping.conveyorBeltAnimation->Calls(),
              (std::vector<std::string>{"speed 2.4444444", "Play ConveyorAnimation 0 0"}));
    // At 6.2 s the filling is over and the truck is on its way.
    Advance(3.1);
    EXPECT_EQ(Count(F::SHIP), 1);
    EXPECT_EQ(shipping.truckAnimator->Calls().back(), "Play truck_driving 0 0");
    // A speed of 3 / 1.9, about 1.58, plays 3 s of animation in 1.9 s, the same time the test
    // without a view reads from truckSeconds.
    EXPECT_NEAR(shipping.truckAnimator->speed(), 3.0f / 1.9f, 1e-4);
    // A single shipment adds a single pop-up, so a count of 1 also shows that the container held
    // nothing before.
    ASSERT_EQ(shipping.collectingContainer->container->ChildCount(), 1u);
    auto* popUp = shipping.collectingContainer->container->GetChild(0)->GetComponent<CollectingAnimationControl>();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->collectingText->text, "+30");
}

TEST_F(FactoryViewTest, TheShippingBarCountsTheBatchInQuarterSecondsAndEmptiesWhenIdle) {
    view->operationButton->OnButtonClick();
    Frame();
    Frame();
    ASSERT_EQ(seen.back(), ProductiveEntityControl::START);
    ProgressbarController& bar = Bar();
    EXPECT_EQ(BarText(), "30");
    EXPECT_FLOAT_EQ(bar.minValue, 0.0f);
    EXPECT_FLOAT_EQ(bar.maxValue, 24.0f);  // 3 s mixing and 3 s filling
    EXPECT_FLOAT_EQ(bar.currentValue, 0.0f);
    Advance(0.25);
    EXPECT_FLOAT_EQ(bar.currentValue, 3.0f);
    // At 0.25 + 5.25 = 5.5 s, 22 quarters have passed and the lead of two makes 24, the maximum.
    Advance(5.25);
    EXPECT_FLOAT_EQ(bar.currentValue, 24.0f) << "full half a second before the batch ships";
    // At 6.1 s the batch has shipped. Automation is off, so no new batch follows to refill the
    // bar.
    Advance(0.6);
    ASSERT_EQ(Count(F::SHIP), 1);
    EXPECT_EQ(BarText(), "");
    EXPECT_FLOAT_EQ(bar.currentValue, 0.0f);
    Advance(1.0);
    EXPECT_FLOAT_EQ(bar.currentValue, 0.0f) << "the ticks ended with the shipment";
}

TEST_F(FactoryViewTest, TheViewsSupervisorFigureFollowsTheAssignedSupervisorsStates) {
    using S = SupervisorModel::ManagerState;
    auto* figure = dynamic_cast<QuencholaSupervisor*>(view->GetSupervisorPerson());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(factory->GetSupervisorBoostControl()->supervisorPersonControl.get(), figure);
    EXPECT_EQ(factory->GetSupervisorBoostControl()->SupervisorState.Value(), S::NoShow)
        << "supervisors are not revealed yet";

    // The flag is read when rendering starts, so it shows no effect until the factory is rendered
    // again.
    env->revealed.insert(EntityEnvironment::RevealFlag::withSupervisors);
    Rerender();
    Frame();
    ASSERT_EQ(factory->GetSupervisorBoostControl()->supervisorPersonControl.get(), figure);
    EXPECT_EQ(factory->GetSupervisorBoostControl()->SupervisorState.Value(), S::Placeholder);
    EXPECT_EQ(figure->managerState.Value(), S::Placeholder);
    EXPECT_TRUE(figure->gameObject().activeSelf());

    SupervisorControl supervisor(std::make_unique<SupervisorModel>("test.supervisor", PcId()));
    supervisor.supervisorModel->functionSet.SortedSet()->insert(SupervisorModel::BoostFunction::FillingTime);
    supervisor.supervisorModel->managerState.SetValue(S::ReadyToBoost);
    factory->GetSupervisorBoostControl()->AssignSupervisor(&supervisor);
    // The boost button belongs to ReadyToBoost, the status container to BoostIsActive and
    // Cooldown. ReadyToBoost is listed twice, so the last row checks the way back from Cooldown.
    struct Case {
        S state;
        bool boostButton, status;
    } cases[] = {
        {S::ReadyToBoost, true, false},
        {S::BoostIsActive, false, true},
        {S::Cooldown, false, true},
        {S::ReadyToBoost, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.state));
        supervisor.supervisorModel->managerState.SetValue(c.state);
        // The change travels from the supervisor through the factory's boost control to the
        // figure, with no frame in between.
        EXPECT_EQ(figure->managerState.Value(), c.state);
        EXPECT_TRUE(On(figure->supervisorAssigned));
        EXPECT_EQ(figure->boostButton->gameObject().activeSelf(), c.boostButton);
        EXPECT_EQ(On(figure->statusContainer), c.status);
    }
    // The figure falls back to Placeholder and not to NoShow, because supervisors as such stay
    // revealed.
    factory->GetSupervisorBoostControl()->UnassignSupervisor();
    EXPECT_EQ(figure->managerState.Value(), S::Placeholder);
    EXPECT_TRUE(On(figure->supervisorUnassigned));
    EXPECT_FALSE(On(figure->supervisorAssigned));
}

TEST_F(FactoryViewTest, TheOnboardingRevealsTheFactoryPartByPart) {
    StandardPCOnboarding onboarding("test.pc", PcId());
    ASSERT_TRUE(onboarding.initialize().IsCompleted());
    // The hook hands out a local of this test, so it is meant for calls made while the body runs.
    // With no flag set yet, the parts checked below start hidden.
    factory->onboardingOf = [&onboarding] { return &onboarding; };
    Rerender();
    // The list can be deduced only if its elements share one type, so it takes references to game
    // objects; the two buttons are components and are checked separately below.
    for (const auto* part : {&view->blender->container, &view->funnel->container, &view->funnel->pipe,
                             &view->water->container, &view->water->pipe, &view->shipping->container,
                             &view->fruitTextPanel, &view->waterTextPanel,
                             &view->glimberryGraffiti, &view->recipePipes, &view->laboratoryTable}) {
        EXPECT_FALSE(On(*part)) << (*part)->name();
    }
    EXPECT_FALSE(view->operationButton->gameObject().activeSelf());
    EXPECT_FALSE(view->statusButton->gameObject().activeSelf());

    // The fruit feeder before the mixer comes without its pipe; the filling machine alone brings
    // the operation button.
    onboarding.withFruitFeeder->SetValue(true);
    onboarding.withFillingMachine->SetValue(true);
    onboarding.withGraffiti->SetValue(true);
    // These flags take effect at the start of a rendering, hence a Rerender after each group of
    // changes.
    Rerender();
    EXPECT_TRUE(On(view->funnel->container));
    EXPECT_TRUE(On(view->fruitTextPanel));
    EXPECT_FALSE(On(view->funnel->pipe));
    EXPECT_FALSE(On(view->blender->container));
    EXPECT_TRUE(On(view->shipping->container));
    EXPECT_TRUE(view->operationButton->gameObject().activeSelf());
    EXPECT_TRUE(On(view->glimberryGraffiti));
    EXPECT_FALSE(On(view->water->container));

    // The funnel's pipe needs the mixer as well as the feeder, so it appears only now. None of the
    // flags set in this test brings the water container, which stays hidden.
    onboarding.withMixer->SetValue(true);
    Rerender();
    EXPECT_TRUE(On(view->blender->container));
    EXPECT_TRUE(On(view->funnel->pipe));
    EXPECT_TRUE(On(view->water->pipe)) << "the water pipe comes with the mixer, its feed not yet";
    EXPECT_FALSE(On(view->water->container));

    // The status button follows its flag while rendered, and no longer afterwards.
    onboarding.withStatusButtons->SetValue(true);
    EXPECT_TRUE(view->statusButton->gameObject().activeSelf());
    ASSERT_TRUE(factory->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    // Clearing the flag after the rendering has ended must leave the button as it was; still being
    // active means the change was not heard.
    onboarding.withStatusButtons->SetValue(false);
    EXPECT_TRUE(view->statusButton->gameObject().activeSelf());
}

TEST_F(FactoryViewTest, TheRevealColoursTheBackdropBelowEveryFloorAndEmptiesTheBarText) {
    StandardPCOnboarding onboarding("test.pc", PcId());
    ASSERT_TRUE(onboarding.initialize().IsCompleted());
    factory->onboardingOf = [&onboarding] { return &onboarding; };
    view->InitSkin(WorldControlTypes::Skin::QuencholaOrange);
    // A text is put in first, so the empty one at the end is the work of the rendering and not
    // just the starting state.
    Bar().SetText("12");
    Rerender();
    QuencholaFarmBackground& backdrop = *view->farmBackground.get();
    // Floor numbers start at 0, so -1 asks for the colour below the lowest floor.
    const engine::Color expected = QuencholaFarmBackground::ColorFor(QuencholaFarmBackground::DefaultSkinColors(), -1,
                                                                     WorldControlTypes::Skin::QuencholaOrange);
    EXPECT_FLOAT_EQ(backdrop.whiteBackground->color.g, expected.g);
    EXPECT_FLOAT_EQ(backdrop.whiteBackground->color.r, expected.r);
    EXPECT_EQ(backdrop.whiteBackground->sortingOrder, -251);
    EXPECT_EQ(BarText(), "");
}

}  // namespace
}  // namespace game::testing
