/*
 * Plays single guided steps of the first chain and checks which guidance they run and which object
 * the click hint points at. Tests walk to a step with WalkTo and fetch it only afterwards, because
 * the lookup goes through the graph of the current show. They then change cash, dialogs or the
 * entities and read the step's state machines directly, mostly without running a frame in between,
 * so the step has to react within the changing call itself. The hand and the ring move with game
 * time, so checks that they appear come after an Advance.
 */
#include <gtest/gtest.h>

#include <string>

#include "chain/views/BuildControl.h"
#include "chain/ProductiveEntityModel.h"
#include "chain/views/UpgradeModalHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/GuidedStepFixture.h"
#include "onboarding/views/FocusPointer.h"
#include "onboarding/views/FocusRing.h"
#include "onboarding/guidance/HighlightIdleWorkersStateMachine.h"
#include "onboarding/guidance/OnboardingClickStateMachine.h"
#include "onboarding/steps/BuildSteps.h"
#include "onboarding/steps/SupervisorHireSteps.h"
#include "onboarding/steps/UpgradeSteps.h"
#include "supervisors/BoostManagerUpgradeManager.h"
#include "supervisors/views/ManagerModal.h"
#include "supervisors/views/SupervisorItemCardView.h"
#include "supervisors/views/SupervisorModalControl.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/hud/ScrollingHandler.h"
#include "ui/views/widgets/GenericButton.h"
#include "ui/views/widgets/PillButton.h"
#include "world/views/ChainPartViews.h"
#include "world/scene/Game.h"
#include "world/scene/WorldControl.h"

namespace game::testing {
namespace {

// What of a step's guidance runs: the click hint (and where it points) or the idle-worker highlight.
enum class Guidance { None, Highlight, Click };

class GuidedStepGuidanceTest : public GuidedStepTest {
protected:
    template <class S>
    static Guidance Running(const S& step) {
        // Click is tested first, so it is the answer whenever the click machine runs, whatever the
        // highlight does. A null machine counts as not running, since a step may not have created
        // its machines yet or may have dropped them.
        if (step.clickStateMachine && step.clickStateMachine->IsRunning()) return Guidance::Click;
        if (step.highlightIdleWorkersStateMachine && step.highlightIdleWorkersStateMachine->IsRunning())
            return Guidance::Highlight;
        return Guidance::None;
    }
    static engine::GameObject* ObjectOf(GenericButton* button) { return button ? &button->gameObject() : nullptr; }
    // Takes the common slot type, so floors and caves both go through it.
    engine::GameObject* BuildButton(GenericFarm& slot) const { return ObjectOf(slot.buildControl->GetMiddleButton()); }

    // A dialog that is not the one the step guides to: the settings.
    void OpenOtherDialog() {
        // Created at the first opening and kept, so later openings in the same test reuse the same
        // dialog.
        if (!other) other = LoadedGameObject::Instance()->modalCollection->Create(&ModalCollection::settingsModal);
        ModalHandler::Instance()->OpenModal(other);
    }
    void CloseOtherDialog() {
        other->Close();
        // The close gets a second of game time before OtherDialog asserts that no dialog is
        // active. A row that closes the dialog therefore also moves the guidance on by that
        // second.
        Advance(1.0);
    }
    // Opens or closes the other dialog as the row wants it.
    void OtherDialog(bool open) {
        // Acts only on a change: a row with the same flag as the row before leaves the dialog
        // alone and lets no time pass.
        if (open && !ModalHandler::Instance()->IsRegistered(other)) OpenOtherDialog();
        if (!open && other && ModalHandler::Instance()->IsRegistered(other)) CloseOtherDialog();
        // Looks at every modal, not just this one, so OtherDialog(false) fails while a dialog of
        // the step itself is open.
        ASSERT_EQ(ModalHandler::Instance()->IsAnyModalActive(), open);
    }

    // Null until OpenOtherDialog has run. CloseOtherDialog dereferences it unchecked and relies on
    // the test in OtherDialog.
    ModalControl* other = nullptr;
};

TEST_F(GuidedStepGuidanceTest, BuildFirstFarmPointsWithTheRingAtTheFreeBuildButtonAndTakesBothOutOnceBuilt) {
    onboarding->SetWithFirstFarm(true);
    // The free build mode is set before the walk, so the machine is expected as soon as WalkTo
    // returns.
    Floor(0).SetBuildMode(Mode::ReadyToBuildForFree);
    WalkTo({"BuildFirstFarm"});
    auto* step = Step<BuildFirstFarm>("BuildFirstFarm");
    ASSERT_NE(step, nullptr);
    ASSERT_NE(step->stateMachine, nullptr);
    EXPECT_EQ(step->stateMachine->GetClickableObject(), BuildButton(Floor(0)));
    EXPECT_TRUE(step->stateMachine->ShowsFocusRing());
    // The hint shows its hand 1 s after its start, so 1.5 s is enough to see it.
    Advance(1.5);
    EXPECT_TRUE(Pointer()->IsShown());
    EXPECT_EQ(Pointer()->target.get(), BuildButton(Floor(0)));
    EXPECT_TRUE(Ring()->IsInFocus());

    Floor(0).AddFreeEntity();
    EXPECT_EQ(step->stateMachine, nullptr) << "the guidance ends with the condition";
    // The machine is gone within the call that built the floor, but hand and ring need time to
    // move out, and the completion event is checked after that.
    Advance(2.0);
    EXPECT_FALSE(Pointer()->IsShown());
    EXPECT_FALSE(Ring()->IsInFocus());
    EXPECT_EQ(completed, std::vector<std::string>{"BuildFirstFarm"});
}

TEST_F(GuidedStepGuidanceTest, HidingTheChainTakesThePointerAndTheRingAwayFromIt) {
    onboarding->SetWithFirstFarm(true);
    Floor(0).SetBuildMode(Mode::ReadyToBuildForFree);
    WalkTo({"BuildFirstFarm"});
    Advance(1.5);
    ASSERT_TRUE(Pointer()->IsShown());
    ASSERT_TRUE(Ring()->IsInFocus());
    Hide();
    EXPECT_FALSE(Pointer()->IsShown());
    EXPECT_FALSE(Ring()->IsInFocus()) << "a ring in focus would keep the world from scrolling";
    // A looping hint shows its hand again about 4.5 s after hiding it, so a machine that had
    // survived the hide would be noticed within these 10 s.
    Advance(10.0);
    EXPECT_FALSE(Pointer()->IsShown());
}

TEST_F(GuidedStepGuidanceTest, BuildFirstPumpShowsNoPointerBeforeTheCameraHasArrivedAtTheCave) {
    Game* camera = engine::GameObject::Create("MainCamera")->AddComponent<Game>();
    runtime->Loop().RunFrame();
    ASSERT_EQ(ScrollingHandler::Instance()->GetGame(), camera);
    onboarding->SetWithCaves(true);
    WalkTo({"BuildFirstPump"});
    auto* step = Step<BuildFirstPump>("BuildFirstPump");
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->stateMachine, nullptr) << "the camera is on its way";
    // Waits for the machine to appear instead of a fixed time, so the camera position is checked
    // at the moment the guidance begins, not some time later.
    runtime->Loop().AdvanceUntil([&] { return step->stateMachine != nullptr; }, 10.0);
    ASSERT_NE(step->stateMachine, nullptr);
    const engine::Vector3 cave =
        chain->GetWorldControl()->GetPositionForCamera(ProductiveEntityModel::ProductiveType::StandardPump, 0);
    EXPECT_TRUE(ScrollingHandler::Instance()->IsScrollTargetReached(cave));
    EXPECT_EQ(step->stateMachine->GetClickableObject(), BuildButton(Cave(0)));
    EXPECT_TRUE(step->stateMachine->ShowsFocusRing());
}

TEST_F(GuidedStepGuidanceTest, BuildSecondFarmPointsAtFloorOnesBuildButtonOnlyOnceTheCaveWorksAndTheCashCoversIt) {
    BuildFloor(0);
    onboarding->SetWithSecondFarm(true);
    WalkTo({"BuildSecondFarm"});
    auto* step = Step<BuildSecondFarm>("BuildSecondFarm");
    ASSERT_NE(step, nullptr);
    // Built only after the walk, so the step is seen waiting with a cave that nobody works in.
    BuildFirstCave();
    EXPECT_EQ(step->stateMachine, nullptr) << "the cave has no supervisor yet";

    Hire(Cave(0), Area::Pump);
    ASSERT_NE(step->stateMachine, nullptr);
    EXPECT_EQ(step->stateMachine->GetClickableObject(), BuildButton(Floor(1)));
    EXPECT_FALSE(step->stateMachine->ShowsFocusRing());
    EXPECT_FALSE(step->stateMachine->IsRunning()) << "the wallet has not changed since";

    const GigaNumber cost = Floor(1).GetNextEntityCosts();
    // (cash, a dialog open, running)
    const struct {
        GigaNumber cash;
        bool dialog;
        bool running;
    } rows[] = {
        {cost - GigaNumber(1), false, false},
        {cost, false, true},
        {cost, true, false},
        {cost, false, true},
        {GigaNumber(0), false, false},
    };
    // The rows build on each other. With the cash at cost in rows two to four only the dialog
    // differs: opening it stops the hint and closing it brings the hint back. One unit below cost
    // is not enough, exactly cost is.
    for (const auto& row : rows) {
        // The dialog comes first because closing it takes game time; the check then follows the
        // cash change directly.
        OtherDialog(row.dialog);
        SetCash(row.cash);
        EXPECT_EQ(step->stateMachine->IsRunning(), row.running) << row.cash.ToString() << " dialog " << row.dialog;
    }

    // The last row left the wallet empty, and the build button needs the full cost.
    SetCash(cost);
    Floor(1).onBuildButton();
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_EQ(step->stateMachine, nullptr);
}

TEST_F(GuidedStepGuidanceTest, HireFirstFarmSupervisorHighlightsIdleWorkersUntilTheHireIsAffordableThenPointsAtTheFigure) {
    BuildFloor(0);
    SetCash(GigaNumber(0));
    WalkTo({"HireFirstFarmSupervisor"});
    auto* step = Step<HireFirstFarmSupervisor>("HireFirstFarmSupervisor");
    ASSERT_NE(step, nullptr);
    const GigaNumber price = BoostManagerUpgradeManager::Instance()->GetManagerPurchasePrice(ID, Area::Farm);
    SupervisorPersonControl* figure = Floor(0).GetSupervisorPerson();
    ASSERT_NE(figure, nullptr);

    const struct {
        GigaNumber cash;
        bool dialog;
        Guidance guidance;
    } rows[] = {
        {GigaNumber(0), false, Guidance::Highlight},
        {price, false, Guidance::Click},
        // Another dialog than floor 0's supervisor dialog: the guidance rests.
        {price, true, Guidance::None},
        {GigaNumber(0), true, Guidance::None},
        {price, false, Guidance::Click},
        {price - GigaNumber(1), false, Guidance::Highlight},
    };
    // Without a dialog the cash decides: price gives the click hint, price minus 1 the highlight.
    // With the other dialog open both amounts give None, so the dialog outranks the cash.
    for (const auto& row : rows) {
        OtherDialog(row.dialog);
        SetCash(row.cash);
        EXPECT_EQ(Running(*step), row.guidance) << row.cash.ToString() << " dialog " << row.dialog;
        if (row.guidance == Guidance::Click) {
            EXPECT_EQ(step->clickStateMachine->GetClickableObject(), ObjectOf(figure->GetSupervisorButton()));
        }
    }

    // The figure opens floor 0's supervisor dialog: the hand moves to the cash card's buy button,
    // and rests while the hire is not affordable.
    OtherDialog(false);
    // The last row ended at price minus 1; the hire must be affordable again before the figure
    // opens its dialog.
    SetCash(price);
    figure->GetSupervisorButton()->OnButtonClick();
    SupervisorModalControl* screen = SupervisorModalControl::Of(Floor(0).GetSupervisorCohortControl());
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->GetModal(), nullptr);
    ASSERT_TRUE(ModalHandler::Instance()->IsRegistered(screen->GetModal()));
    EXPECT_EQ(Running(*step), Guidance::Click);
    EXPECT_EQ(step->clickStateMachine->GetClickableObject(),
              ObjectOf(screen->GetModal()->hireManagerCash->GetBuyButton()));
    // The same amount that gave the highlight in the last row gives nothing here, because the
    // step's own dialog is open.
    SetCash(price - GigaNumber(1));
    EXPECT_EQ(Running(*step), Guidance::None);
    SetCash(price);
    EXPECT_EQ(Running(*step), Guidance::Click);
    screen->GetModal()->Close();
    Advance(1.0);

    Hire(Floor(0), Area::Farm);
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_EQ(step->clickStateMachine, nullptr);
    EXPECT_EQ(step->highlightIdleWorkersStateMachine, nullptr);
    // The machines end with the hire, but withSupervisors is set only when the step resolves,
    // after the hand has moved out.
    Advance(2.0);
    EXPECT_TRUE(onboarding->withSupervisors->Value());
    EXPECT_FALSE(Pointer()->IsShown());
    EXPECT_FALSE(Ring()->IsInFocus());
}

TEST_F(GuidedStepGuidanceTest, UpgradeFirstFarmWaitsForTheFirstCashThenGuidesThroughTheUpgradeDialog) {
    BuildFloor(0);
    SetCash(GigaNumber(0));
    WalkTo({"UpgradeFirstFarm"});
    auto* step = Step<UpgradeFirstFarm>("UpgradeFirstFarm");
    ASSERT_NE(step, nullptr);
    SetCash(GigaNumber(0.5));
    EXPECT_EQ(step->clickStateMachine, nullptr) << "less than 1 is no first sale";
    SetCash(GigaNumber(1));
    ASSERT_NE(step->clickStateMachine, nullptr);
    // Makes sure that 1 does not already pay for the upgrade; otherwise the highlight expected
    // next would not be the right guidance.
    ASSERT_FALSE(Floor(0).GetIsUpgradePossible().Value());
    EXPECT_EQ(Running(*step), Guidance::Highlight);

    // Exactly the current cost, the smallest amount that makes the upgrade possible.
    SetCash(Floor(0).entityModel->upgradeCosts->currentValue);
    ASSERT_TRUE(Floor(0).GetIsUpgradePossible().Value());
    EXPECT_EQ(Running(*step), Guidance::Click);
    EXPECT_EQ(step->clickStateMachine->GetClickableObject(), ObjectOf(Floor(0).GetFarmControl()->GetStatusButton()));

    // Floor 0's upgrade dialog: the scene has no upgrade dialog yet, so its flag and another open
    // dialog stand for it.
    Floor(0).onEntityStatusButton();
    OtherDialog(true);
    EXPECT_EQ(Running(*step), Guidance::Click);
    EXPECT_EQ(step->clickStateMachine->GetClickableObject(),
              ObjectOf(UpgradeModalHandler::Instance()->GetUpgradeButton()));
    SetCash(GigaNumber(1));
    EXPECT_EQ(Running(*step), Guidance::None) << "an unaffordable step inside the dialog shows nothing";
    // Takes away floor 0's own flag while the settings stay open, so the same open dialog now
    // counts as a foreign one.
    Floor(0).CloseUpgradeModal(ModalControl::CloseType::X_BUTTON);
    // The upgrade is affordable again, so None can only come from the dialog.
    SetCash(Floor(0).entityModel->upgradeCosts->currentValue);
    EXPECT_EQ(Running(*step), Guidance::None) << "another dialog than floor 0's";
    OtherDialog(false);
    EXPECT_EQ(Running(*step), Guidance::Click);

    // The level is set directly instead of bought, which meets the step without the upgrade
    // dialog.
    Floor(0).SetEntityLevel(14);
    EXPECT_TRUE(step->CheckWasExecuted());
    EXPECT_EQ(step->clickStateMachine, nullptr);
    Advance(2.0);
    EXPECT_TRUE(onboarding->withFarmSupervisor->Value());
}

TEST_F(GuidedStepGuidanceTest, AChainHiddenWhileTheCompletionWaitsForThePointerStillGetsTheStepsEffect) {
    BuildFloor(0);
    SetCash(BoostManagerUpgradeManager::Instance()->GetManagerPurchasePrice(ID, Area::Farm));
    WalkTo({"HireFirstFarmSupervisor"});
    // The hand has to be out before the hire: its move-out is what delays the completion and opens
    // the gap this test hides the chain in.
    Advance(1.5);
    ASSERT_TRUE(Pointer()->IsShown()) << "the pointer cycles on the figure";
    Hire(Floor(0), Area::Farm);
    ASSERT_FALSE(onboarding->withSupervisors->Value()) << "the pointer is still moving out";
    // Hides without a new show, so the completed list is not cleared and still holds an event
    // raised during the hide.
    Hide();
    EXPECT_TRUE(Executed("HireFirstFarmSupervisor"));
    EXPECT_TRUE(onboarding->withSupervisors->Value()) << "the next show walks past an executed step";
    EXPECT_FALSE(Pointer()->IsShown());
    // Time for a completion left over from before the hide to fire a second time; the list must
    // still hold one entry.
    Advance(5.0);
    EXPECT_EQ(completed, std::vector<std::string>{"HireFirstFarmSupervisor"}) << "resolved once";
}

}  // namespace
}  // namespace game::testing
