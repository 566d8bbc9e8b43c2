/*
 * Follows farm floors through their work cycle, supervisor boosts, build modes and barriers, first
 * without a scene and then with the floor view of the chain scene. A fixture's constructor fills
 * the farmDepths table, and the test then creates its floor with Floor or Render, each call
 * replacing the floor held by the fixture. Expected amounts come from a cycle of 2 s harvest and 3
 * s walk at volume 10, scaled by a tree factor. Automation, a tap or an assigned supervisor sets
 * the cycle going, and it stops when the floor leaves IsRendered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "chain/EntityTestKind.h"
#include "core/values/Calculations.h"
#include "engine/ui/Text.h"
#include "entities/views/QuencholaFarmControl.h"
#include "entities/views/QuencholaFarmer.h"
#include "entities/views/QuencholaFarmerCollection.h"
#include "entities/farm/StandardFarmHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "supervisors/views/QuencholaSupervisor.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/views/ChainScene.h"
#include "world/views/StandardPcControl.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorControl.h"

namespace game::testing {
namespace {

using State = PcLifetimeHook::LifeTimeState;
using Mode = BuildControl::BuildMode;

// Level 1 of the fixture's farm table: 3 workers, 2 s harvest, 3 s walk, volume 10; every floor
// has depth factor 1 and no barrier.
class FarmFloorTest : public EntityTest {
protected:
    // Each row begins with its floor number, here 0 to 3. The table is filled in the constructor,
    // so a derived fixture's constructor can still replace it before any SetUp runs.
    FarmFloorTest() {
        farmDepths = "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n1;1;0;1;0;0;0;0;;0;0;0;0;0\n2;1;0;1;0;0;0;0;;0;0;0;0;0\n"
                     "3;1;0;1;0;0;0;0;;0;0;0;0;0\n";
    }
    // Replaces the floor of an earlier call, so a reference returned before is no longer valid.
    // The running number gives each floor its own id, as the new one is built while the old one
    // still exists. EXPECT is used because ASSERT needs a function returning void.
    StandardFarmHandler& Floor(int32_t number, int32_t trees) {
        floor = std::make_unique<StandardFarmHandler>("test.pc" + std::to_string(floors++), number, PcId(), nullptr,
                                                      Mode::BuildupBasic);
        // Set before rendering, so the tree factor already counts in the first cycle and in the
        // performance.
        floor->GetTreeHandler().treeNumber.SetValue(trees);
        EXPECT_TRUE(floor->BringToLifeTimeState(State::IsRendered, nullptr).IsCompleted());
        Frame();
        return *floor;
    }
    double Stock() const { return floor->GetStock().Value().GetValue(); }
    std::unique_ptr<StandardFarmHandler> floor;
    int floors = 0;
};

TEST_F(FarmFloorTest, AnAutomatedFloorAddsItsHarvestEveryCycleAndReportsItsPerformance) {
    struct Case {
        int32_t number, trees;
        double perCycle, performance;
    };
    // Performance is volume / (2 s + 3 s) × 3 workers. Floor 3 with 3 trees gives 10 / 5 × 3 = 6.
    // Floor 1 without trees has factor 0.75 / 3 = 0.25, so 2.5 per cycle and 2.5 / 5 × 3 = 1.5.
    const Case cases[] = {
        {3, 3, 10, 6},  // tree factor 1: the plain table values
        {1, 0, 2.5, 1.5},  // (0.75 + 0) / 3 while its free first tree grows
        {3, 0, 0, 0},   // no base above the third floor, no tree: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.number) + " trees " + std::to_string(c.trees));
        StandardFarmHandler& f = Floor(c.number, c.trees);
        EXPECT_NEAR(f.farmModel().performance->currentValue.GetValue(), c.performance, 1e-3);
        EXPECT_EQ(f.GetProducingSubEntityCount(), c.trees);
        f.SetAutomation(true);
        // Shows that the harvest is credited at the end of a cycle and not at its start.
        Advance(0.1);
        EXPECT_EQ(Stock(), 0);
        Advance(5.0);
        EXPECT_NEAR(Stock(), c.perCycle, 1e-6) << "one cycle of 2 s + 3 s";
        // The clock reaches 5.1 + 10.5 = 15.6 s. Three cycles need 15 s, the remaining 0.6 s
        // covers those frames, and a fourth cycle would need 20 s.
        Advance(10.5);  // each cycle also waits for the frames of its zero-delay steps
        EXPECT_NEAR(Stock(), 3 * c.perCycle, 1e-6);
    }
}

TEST_F(FarmFloorTest, WithoutASupervisorEachTapHarvestsOnceAndWithOneTheFloorKeepsGoing) {
    StandardFarmHandler& f = Floor(3, 3);
    Advance(20);
    EXPECT_EQ(Stock(), 0) << "nobody taps";
    f.onWorkerClick();
    Advance(6);
    EXPECT_EQ(Stock(), 10);
    // Several more cycles would fit into 20 s, so the unchanged stock shows that one tap brings
    // one harvest.
    Advance(20);
    EXPECT_EQ(Stock(), 10);

    SupervisorControl supervisor(std::make_unique<SupervisorModel>("test.supervisor", PcId()));
    supervisor.supervisorModel->managerState.SetValue(SupervisorModel::ManagerState::ReadyToBoost);
    ASSERT_NE(f.GetSupervisorBoostControl(), nullptr) << "created at the rendering start";
    // The assignment alone is enough: the supervisor has no boost function and no active boost,
    // yet the floor works without a tap or SetAutomation.
    f.GetSupervisorBoostControl()->AssignSupervisor(&supervisor);
    // 5.5 s hold one cycle, and with the 5 s below the clock reaches 10.5 s, enough for the
    // second.
    Advance(5.5);
    EXPECT_EQ(Stock(), 20);
    Advance(5);
    EXPECT_EQ(Stock(), 30);
}

TEST_F(FarmFloorTest, StoppingTheRenderingMidHarvestKeepsTheStockAndTheNextRenderingStartsAtIdle) {
    StandardFarmHandler& f = Floor(3, 3);
    f.SetAutomation(true);
    // One full cycle and half of the next, so 10 are in stock while another harvest is under way.
    Advance(7.5);
    ASSERT_EQ(Stock(), 10);
    ASSERT_TRUE(f.BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    // About four cycles would fit into this time if the work went on while hidden.
    Advance(20);
    EXPECT_EQ(Stock(), 10) << "a hidden floor does not harvest";
    ASSERT_TRUE(f.BringToLifeTimeState(State::IsRendered, nullptr).IsCompleted());
    // Automation is switched on again after the new rendering. The 5.2 s then hold one cycle begun
    // at Idle, so the stock goes from 10 to 20.
    f.SetAutomation(true);
    Advance(5.2);
    EXPECT_EQ(Stock(), 20);
}

TEST_F(FarmFloorTest, ActiveSupervisorBoostsActOnTheTimesAndKeepTheTreeFactor) {
    using F = SupervisorModel::BoostFunction;
    using S = SupervisorModel::ManagerState;
    StandardFarmHandler& f = Floor(1, 0);  // tree factor 0.25 while the first tree grows: volume 2.5
    StandardFarmModel& m = f.farmModel();
    SupervisorControl supervisor(std::make_unique<SupervisorModel>("test.supervisor", PcId()));
    // The set holds harvest speed and volume but nothing for walking, so walkingTime serves as the
    // value that must not change.
    supervisor.supervisorModel->functionSet.SortedSet()->insert(F::HarvestSpeed);
    supervisor.supervisorModel->functionSet.SortedSet()->insert(F::HarvestVolume);
    supervisor.supervisorModel->boostValue.SetValue(2.0f);
    supervisor.supervisorModel->managerState.SetValue(S::ReadyToBoost);
    f.GetSupervisorBoostControl()->AssignSupervisor(&supervisor);
    EXPECT_FLOAT_EQ(m.timePerHarvest->currentValue, 2.0f) << "no boost before it is active";
    supervisor.supervisorModel->managerState.SetValue(S::BoostIsActive);
    // The boost divides times and multiplies volumes: 2 s / 2 = 1 s here, and 10 × 0.25 × 2 = 5
    // for the volume below.
    EXPECT_FLOAT_EQ(m.timePerHarvest->currentValue, 1.0f);
    EXPECT_FLOAT_EQ(m.walkingTime->currentValue, 3.0f) << "a function the supervisor lacks";
    EXPECT_NEAR(m.harvestVolume->currentValue.GetValue(), 5.0, 1e-6) << "2 × 10 × 0.25";
    // 2.5 / 1 s = 2.5 combines the shortened time with the unboosted volume; with the boosted
    // volume it would be 5.
    EXPECT_NEAR(m.harvestSpeed->currentValue.GetValue(), 2.5, 1e-4) << "the row leaves out the volume boost";
    EXPECT_TRUE(m.performance->isBoosted.Value());
    // 5 per cycle of 1 s + 3 s, times 3 workers, is 3.75, against 1.5 without the boost.
    EXPECT_NEAR(m.performance->currentValue.GetValue(), 5.0 / 4.0 * 3.0, 1e-3);
    supervisor.supervisorModel->managerState.SetValue(S::Cooldown);
    EXPECT_FLOAT_EQ(m.timePerHarvest->currentValue, 2.0f);
    // Ending the boost must not lose the tree factor: the volume returns to 10 × 0.25 = 2.5, not
    // to the bare 10.
    EXPECT_NEAR(m.harvestVolume->currentValue.GetValue(), 2.5, 1e-6) << "table value × tree factor again";
    EXPECT_FALSE(m.performance->isBoosted.Value());
}

TEST_F(FarmFloorTest, TakingFoodStopsAtZero) {
    StandardFarmHandler& f = Floor(0, 0);
    f.GetStock().SetValue(GigaNumber(7));
    // 7 - 5 leaves 2, and the next 5 can take no more than those 2, so the stock ends at 0 and not
    // at -3.
    f.TakeFood(GigaNumber(5));
    EXPECT_EQ(Stock(), 2);
    f.TakeFood(GigaNumber(5));
    EXPECT_EQ(Stock(), 0);
}


// A floor drawn by the chain scene's own floor view.
class FarmViewTest : public FarmFloorTest {
protected:
    void SetUp() override {
        FarmFloorTest::SetUp();
        scene = engine::GameObject::Instantiate(ChainScene::Template())->GetComponent<StandardPcControl>();
        ASSERT_NE(scene, nullptr);
    }
    // Builds floor 1 in the given mode and draws it in the scene, replacing the floor held before.
    // The result is null if the floor has no view of the expected type, so callers check it first.
    QuencholaFarmControl* Render(Mode mode, int32_t trees = 1) {
        floor = std::make_unique<StandardFarmHandler>("test.view" + std::to_string(floors++), 1, PcId(), nullptr, mode);
        floor->GetTreeHandler().treeNumber.SetValue(trees);
        auto rendering = floor->BringToLifeTimeState(State::IsRendered, scene);
        // With a scene the rendering may take some frames to complete, so up to 5 are given before
        // completion is checked.
        for (int i = 0; i < 5 && !rendering.IsCompleted(); ++i) Frame();
        EXPECT_TRUE(rendering.IsCompleted());
        Frame();
        return dynamic_cast<QuencholaFarmControl*>(floor->GetFarmControl());
    }
    static std::string TextOf(const engine::WeakRef<GenericText>& t) { return t->TextElement()->text; }
    static bool On(const engine::WeakRef<engine::GameObject>& o) { return o->activeSelf(); }

    StandardPcControl* scene = nullptr;
};

TEST_F(FarmViewTest, TheFloorsLookFollowsItsBuildMode) {
    struct Case {
        Mode mode;
        bool add, basic, barrier, panel;
    } cases[] = {
        {Mode::OnlyLandscape, true, false, false, false},
        {Mode::BuildupBasic, false, true, false, true},
    };
    // These two modes are given to a new floor, so they check the look a view gets from its first
    // rendering.
    for (const Case& c : cases) {
        QuencholaFarmControl* view = Render(c.mode);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->floorMode, c.mode);
        EXPECT_EQ(On(view->addFarmObject), c.add) << EnumToString(c.mode);
        EXPECT_EQ(On(view->basicFarmObject), c.basic) << EnumToString(c.mode);
        EXPECT_EQ(On(view->barrierFarmObject), c.barrier) << EnumToString(c.mode);
        EXPECT_EQ(view->buildControl->gameObject().activeSelf(), c.panel) << EnumToString(c.mode);
        EXPECT_EQ(floor->buildControl, view->GetBuildControl());
    }
    // The other modes are set directly on one view that starts with the BuildupBasic look. The
    // order of the rows matters: BuildupFurther leaves the look alone, so it shows what
    // ReadyToBuildForFree has set just before.
    QuencholaFarmControl* view = Render(Mode::BuildupBasic);
    const struct {
        Mode mode;
        bool add, basic, barrier, panel;
    } looks[] = {
        {Mode::NotExisting, false, false, false, false},
        {Mode::OnlyBarrier, false, false, true, false},
        {Mode::BarrierInRemovement, false, false, true, true},
        {Mode::ReadyToBuildForFree, true, false, false, true},
        {Mode::BuildupFurther, true, false, false, true},  // keeps the last look
    };
    for (const auto& c : looks) {
        view->SetFloorMode(c.mode);
        EXPECT_EQ(On(view->addFarmObject), c.add) << EnumToString(c.mode);
        EXPECT_EQ(On(view->basicFarmObject), c.basic) << EnumToString(c.mode);
        EXPECT_EQ(On(view->barrierFarmObject), c.barrier) << EnumToString(c.mode);
        EXPECT_EQ(view->buildControl->gameObject().activeSelf(), c.panel) << EnumToString(c.mode);
    }
}

TEST_F(FarmViewTest, AHarvestMovesTheFarmersAndTheStockTextAndBoxUntilRenderingStops) {
    QuencholaFarmControl* view = Render(Mode::BuildupBasic, 2);
    ASSERT_NE(view, nullptr);
    // The floor has number 1 and the text counts from 1, hence 2.
    EXPECT_EQ(TextOf(view->layernumberText), "2");
    EXPECT_EQ(TextOf(view->boxText), "0");
    EXPECT_EQ(view->farmerCollection->farmersContainer->ChildCount(), 2u) << "3 workers: the first and 2 more";
    EXPECT_FALSE(view->farmBoxAnimator->GetBool("fruitsAvailable"));
    view->farmerButton->OnButtonClick();
    Advance(0.1);
    engine::Animator* path = view->farmerCollection->initialQuencholaFarmer->farmerPathAnimator.get();
    EXPECT_TRUE(path->GetBool("operate"));
    // The speed is 2 × trees / seconds, so 4 / 2 = 2 for the harvest and 4 / 3 for the walk.
    EXPECT_FLOAT_EQ(path->GetFloat("harvest_speed"), 2.0f) << "2 s over twice 2 trees";
    EXPECT_FLOAT_EQ(path->GetFloat("walking_speed"), 4.0f / 3.0f) << "3 s over twice 2 trees";
    // The clock is now 2.1 s past the click, so the 2 s harvest is over and the walk has begun.
    Advance(2.0);
    EXPECT_FALSE(path->GetBool("operate")) << "walking back";
    Advance(3.0);
    // The box shows whole units, so the stock is cut to an integer before comparing.
    EXPECT_EQ(TextOf(view->boxText), std::to_string(static_cast<int>(Stock())));
    EXPECT_GT(Stock(), 0);
    EXPECT_TRUE(view->farmBoxAnimator->GetBool("fruitsAvailable"));
    // Takes exactly what is there, so the stock reaches 0 and the box has to drop its flag at
    // once, without a frame.
    floor->TakeFood(GigaNumber(Stock()));
    EXPECT_FALSE(view->farmBoxAnimator->GetBool("fruitsAvailable"));
    ASSERT_TRUE(floor->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    floor->GetStock().SetValue(GigaNumber(5));
    EXPECT_EQ(TextOf(view->boxText), "0") << "a view no longer rendered hears nothing";
}

TEST_F(FarmViewTest, AViewBoundLateShowsTheFloorAtOnceTheEarlierViewLetsGoAndTheGoneFloorIsNotReached) {
    QuencholaFarmControl* first = Render(Mode::BuildupBasic);
    ASSERT_NE(first, nullptr);
    // Both values are set before the second view exists, so late cannot have heard them as changes
    // and has to receive the current ones in BindTo.
    floor->GetStock().SetValue(GigaNumber(7));
    floor->GetEntityLevel().SetValue(4);
    auto* late = dynamic_cast<QuencholaFarmControl*>(first->NewInstance(engine::Vector3{}, WorldControlTypes::Skin::QuencholaGlimberry));
    ASSERT_NE(late, nullptr);
    Frame();
    // From here on the floor hands out late as its view and its build control, and first gets no
    // more updates, which is why it keeps showing 7.
    late->BindTo(*floor);
    EXPECT_EQ(floor->GetFarmControl(), late);
    EXPECT_EQ(floor->buildControl, late->GetBuildControl());
    EXPECT_EQ(TextOf(late->boxText), "7") << "published before the binding";
    EXPECT_EQ(TextOf(late->levelCountText), "4");
    EXPECT_EQ(TextOf(late->layernumberText), "2");
    floor->GetStock().SetValue(GigaNumber(9));
    EXPECT_EQ(TextOf(late->boxText), "9");
    EXPECT_EQ(TextOf(first->boxText), "7") << "the earlier view was let go";
    // The view outlives its floor here. Clicks on its buttons must then lead nowhere, because the
    // floor they would act on has been destroyed.
    floor.reset();
    late->farmerButton->OnButtonClick();
    late->statusButton->OnButtonClick();
    Advance(0.5);
    EXPECT_EQ(TextOf(late->boxText), "9");
}

TEST_F(FarmViewTest, AFloorWithoutTreesHarvestsWithoutSendingItsFarmersOut) {
    QuencholaFarmControl* view = Render(Mode::BuildupBasic, 0);
    ASSERT_NE(view, nullptr);
    engine::Animator* path = view->farmerCollection->initialQuencholaFarmer->farmerPathAnimator.get();
    // Drops the calls made during rendering, so the loop at the end sees just those of the harvest
    // cycle.
    path->ClearCalls();
    floor->SetAutomation(true);
    Advance(5.5);
    EXPECT_GT(Stock(), 0) << "the free first tree's share still comes in";
    // With 0 trees the speed 2 × trees / seconds would come out as 0, so no step times may be
    // sent. The one call allowed is switching operate off; an empty call list passes too.
    for (const std::string& call : path->Calls()) EXPECT_EQ(call, "SetBool operate false") << "no step times from 0 trees";
}

TEST_F(FarmViewTest, TheFloorsSupervisorFigureShowsOnceTheFarmSupervisorIsRevealed) {
    using S = SupervisorModel::ManagerState;
    QuencholaFarmControl* hidden = Render(Mode::BuildupBasic);
    ASSERT_NE(hidden, nullptr);
    auto* figure = dynamic_cast<QuencholaSupervisor*>(hidden->GetSupervisorPerson());
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(floor->GetSupervisorBoostControl()->supervisorPersonControl.get(), figure);
    EXPECT_EQ(floor->GetSupervisorBoostControl()->SupervisorState.Value(), S::NoShow);

    // The flag counts when a floor is rendered, so a second Render is needed. That call also
    // replaces the floor, so the figure is fetched again from the new view.
    env->revealed.insert(EntityEnvironment::RevealFlag::withFarmSupervisor);
    QuencholaFarmControl* view = Render(Mode::BuildupBasic);
    figure = dynamic_cast<QuencholaSupervisor*>(view->GetSupervisorPerson());
    ASSERT_EQ(floor->GetSupervisorBoostControl()->supervisorPersonControl.get(), figure);
    EXPECT_EQ(floor->GetSupervisorBoostControl()->SupervisorState.Value(), S::Placeholder);
    EXPECT_EQ(figure->managerState.Value(), S::Placeholder);
    SupervisorControl supervisor(std::make_unique<SupervisorModel>("test.supervisor", PcId()));
    supervisor.supervisorModel->functionSet.SortedSet()->insert(SupervisorModel::BoostFunction::HarvestSpeed);
    supervisor.supervisorModel->managerState.SetValue(S::ReadyToBoost);
    floor->GetSupervisorBoostControl()->AssignSupervisor(&supervisor);
    EXPECT_EQ(figure->managerState.Value(), S::ReadyToBoost);
    supervisor.supervisorModel->managerState.SetValue(S::BoostIsActive);
    // The figure changes along with the supervisor, with no frame in between.
    EXPECT_EQ(figure->managerState.Value(), S::BoostIsActive);
    EXPECT_TRUE(On(figure->statusContainer));
    // The supervisor stays assigned while the floor leaves IsRendered, so the Cooldown set next no
    // longer reaches the figure.
    ASSERT_TRUE(floor->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    supervisor.supervisorModel->managerState.SetValue(S::Cooldown);
    EXPECT_EQ(figure->managerState.Value(), S::BoostIsActive) << "a floor no longer rendered lets its figure be";
}

// The same view with floor 1 behind an hour's barrier (100 cash or 30 caps, 40 caps to finish).
class BarrierViewTest : public FarmViewTest {
protected:
    // A build slot environment with no ads and no idle income. Its two Bools are handed out by
    // address and changed in mid-test, so this object has to live as long as anything listens to
    // them.
    class Entitlements : public BuildSlotEnvironment {
    public:
        LargeNumber* WorldIdleIncome(const PcId&) override { return nullptr; }
        Bool* PermanentVip() override { return &vip; }
        Bool* PermanentNoWaitingTimes() override { return &noWaiting; }
        std::optional<engine::rx::Observable<AdInformation>> AdInfo(AdContext) override { return std::nullopt; }
        void WatchAd(AdManager::AdIsFinishedEvent, AdContext) override {}
        Bool vip{false};
        Bool noWaiting{false};
    };

    // Runs after the constructor of FarmFloorTest and replaces its table, still before any SetUp.
    // The 60 in the row of floor 1 is the hour in minutes, 3600 s in the bar test below.
    BarrierViewTest() {
        farmDepths = "h\n0;1;0;1;0;0;0;0;;0;0;0;0;0\n1;1;0;1;0;500;0;20;;60;30;100;0;40\n";
    }
    void SetUp() override {
        FarmViewTest::SetUp();
        // Installed before the test body calls Render, so the floors find these entitlements when
        // they are drawn.
        BuildSlotEnvironments::SetCurrent(slots);
    }
    void TearDown() override {
        // Cleared before the base fixture is torn down, so the environment does not carry over
        // into the next test.
        BuildSlotEnvironments::SetCurrent(nullptr);
        FarmViewTest::TearDown();
    }
    // Seconds left on the floor's own ticker. Comparing with it keeps the expected values in step
    // with the real countdown even if that drifts from the time advanced.
    int64_t Remaining() const { return floor->genericFarmModel().barrierTimeTicker->Value(); }

    std::shared_ptr<Entitlements> slots = std::make_shared<Entitlements>();
};

TEST_F(BarrierViewTest, TheRemovalBarFollowsTheBarrierCountdown) {
    QuencholaFarmControl* view = Render(Mode::BarrierInRemovement);
    ASSERT_NE(view, nullptr);
    auto* bar = dynamic_cast<ProgressbarController*>(view->buildControl->progressbar.get());
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject().activeInHierarchy());
    auto text = [bar] { return dynamic_cast<GenericText*>(bar->progressbarHighlightText.get())->TextElement()->text; };
    // 900 of 3600 s are a quarter of the way. The bar must match the ticker to 1e-6, while the
    // check against 0.25 allows 0.001, which is 3.6 s of the hour.
    Advance(900);
    EXPECT_FLOAT_EQ(bar->minValue, 0.0f);
    EXPECT_FLOAT_EQ(bar->maxValue, 1.0f);
    EXPECT_NEAR(bar->currentValue, 1.0f - static_cast<float>(Remaining()) / 3600.0f, 1e-6);
    EXPECT_NEAR(bar->currentValue, 0.25f, 1e-3);
    EXPECT_EQ(text(), Calculations::ToTimeString(Remaining()));
    // 900 + 2700 = 3600 s uses up the barrier, and the extra frame lets the change of mode come
    // through.
    Advance(2700);
    Frame();
    EXPECT_EQ(floor->GetBuildMode(), Mode::BarrierCompleted);
    EXPECT_FALSE(bar->gameObject().activeSelf()) << "the bar shows only while the barrier goes";
}

TEST_F(BarrierViewTest, AnEntitlementGainedWhileTheFloorIsRenderedTurnsItsBarrierIntoUnlock) {
    QuencholaFarmControl* view = Render(Mode::BarrierInRemovement);
    ASSERT_NE(view, nullptr);
    IconTextButton* right = view->buildControl->rightButton.get();
    EXPECT_NE(right->text, "Unlock");
    // Changed while the floor is already rendered, and the text is read without a frame in
    // between, so the change itself has to rewire the button.
    slots->noWaiting.SetValue(true);
    EXPECT_EQ(right->text, "Unlock");
    // The barrier completes about a second after the click with nearly the whole hour left, so it
    // is the click and not the countdown that ends it.
    right->GetTemplateButton()->OnButtonClick();
    Advance(1.1);
    EXPECT_EQ(floor->GetBuildMode(), Mode::BarrierCompleted);

    // A floor no longer rendered is not rewired.
    slots->noWaiting.SetValue(false);
    QuencholaFarmControl* other = Render(Mode::BarrierInRemovement);
    ASSERT_TRUE(floor->BringToLifeTimeState(State::WorkerIsStarted, nullptr).IsCompleted());
    IconTextButton* otherRight = other->buildControl->rightButton.get();
    // A copy and not a reference, because the button's own text is what is compared after the
    // change.
    const std::string before = otherRight->text;
    // The other entitlement, gained only after the floor has left IsRendered, so its button must
    // keep the text it had.
    slots->vip.SetValue(true);
    EXPECT_EQ(otherRight->text, before);
}

}  // namespace
}  // namespace game::testing
