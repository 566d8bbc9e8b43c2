/*
 * Tests the upgrade dialog twice over. First it runs inside a game: a floor's status button opens
 * it, taps at drawn screen positions work it, and the tests read back levels, wallet, texts and
 * animation states. Then the dialog is built alone from its template to check rows, notes, icons
 * and button types. In the game tests the handler, the one dialog and the floor share state, and
 * the loop has to run after a tap or an opening before results and positions can be relied on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "chain/BalancingHandler.h"
#include "chain/StandardProductionChain.h"
#include "chain/views/QuencholaHorizontalItem.h"
#include "chain/views/QuencholaUpgradeModal.h"
#include "chain/views/StepSlider.h"
#include "chain/views/UpgradeModalHandler.h"
#include "economy/wallets/MoneyCounter.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Slider.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/RunningGameFixture.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/IconBubble.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/ChainPartViews.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldMetrics.h"
#include "world/worlds/WorldHandler.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Rect;
using engine::RectTransform;
using Factor = UpgradeModalControl::UpgradeFactor;

std::string Shown(TextControl* control) {
    auto* text = dynamic_cast<GenericText*>(control);
    return text && text->TextElement() ? text->TextElement()->text : "<none>";
}

// Where the object is drawn, in screen points: through its canvas's camera, as the window draws it.
Rect ScreenRect(const GameObject& object) {
    // The cast only satisfies the signature of Of; the rectangle is read and not changed.
    const RectTransform& rect = RectTransform::Of(const_cast<GameObject&>(object));
    engine::Canvas* canvas = engine::Canvas::Of(object);
    const engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    // Corners 0 and 2 lie diagonally opposite, so these two span the rectangle. Taking the minimum
    // and maximum below makes it independent of which of them lands lower or further left on
    // screen.
    const auto corners = rect.GetWorldCorners();
    const engine::Vector2 a = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    const engine::Vector2 b = engine::RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Overlapping by more than rounding: shared edges do not count.
bool Overlap(const Rect& a, const Rect& b) {
    // A box ending at 100 and one starting at 100 do not overlap, as 100 + 0.01 < 100 is false;
    // they would have to share more than 0.01 on both axes.
    constexpr float SLACK = 0.01f;
    return a.xMin() + SLACK < b.xMax() && b.xMin() + SLACK < a.xMax() && a.yMin() + SLACK < b.yMax() &&
           b.yMin() + SLACK < a.yMax();
}

bool Under(const GameObject* object, const GameObject& root) {
    // Starts with the object itself, so a hit on the root counts. A null object, as from a ray
    // that met nothing, gives false.
    for (; object; object = object->Parent()) {
        if (object == &root) return true;
    }
    return false;
}

// The first chain of a running game on screen with the game scene's dialogs, its floor 0 built with
// a tree, and enough cash for a few levels.
class QuencholaUpgradeModalTest : public RunningGameTest {
protected:
    QuencholaUpgradeModalTest()
        : RunningGameTest(true, [] {
              // This runs on behalf of the base constructor, when the members of this class do not
              // exist yet, so it captures nothing and works through the singleton.
              LoadedGameObject::Instance()->modalCollection =
                  GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
          }) {
        // A cast to a reference throws when the chain is of another kind, so the fixture fails
        // here and not later on a null pointer.
        chain = &dynamic_cast<StandardProductionChain&>(*root->worldsHandler->GetPc(ID));
        chain->standardOnboarding->SetWithFirstFarm(true);
        floor = chain->farmHandler->GetFarm(0);
        floor->AddFreeEntity();
        floor->GetTreeHandler().GetTreeNumber().SetValue(1);
        runtime->Loop().RunFrame();
        handler = UpgradeModalHandler::Instance();
        // Null when the handler holds another kind of dialog. The constructor cannot use a fatal
        // assertion, so the tests assert it themselves.
        modal = dynamic_cast<QuencholaUpgradeModal*>(handler->upgradeModal.get());
    }

    MoneyCounter& Wallet() const { return *root->worldsHandler->GetWorld(ID.worldTheme).worldMetrics->moneyCounter; }
    // Through the floor's own status button, then the open animation.
    void OpenFor(StandardFarmHandler& entity) {
        // Covers a floor without a control, so the failure is reported by the assertion below and
        // not by a crash. ASSERT_NE needs a function that returns void, and it leaves only this
        // helper.
        GenericButton* status = entity.GetFarmControl() ? entity.GetFarmControl()->GetStatusButton() : nullptr;
        ASSERT_NE(status, nullptr);
        status->OnButtonClick();
        // Runs past the open animation. Taps are aimed at drawn positions, which would still be
        // moving without it.
        runtime->Loop().Advance(1.0);
    }
    // A player's tap at the drawn centre of the object.
    void Tap(const GameObject& object) {
        // Goes through the event system and not straight to the button, so whatever lies on top at
        // that point gets the tap. The frame afterwards lets the dialog take up the change.
        engine::EventSystem::Click(ScreenRect(object).center());
        runtime->Loop().RunFrame();
    }
    GameObject& UpgradeFace() const { return modal->GetUpgradeButton()->button->gameObject(); }
    GameObject& StepLabel(const std::string& name) const {
        GameObject& slider = modal->stepSlider->gameObject();
        for (const auto& child : slider.Children()) {
            if (child->name() == "Step_" + name) return *child;
        }
        // Reports without stopping, so a valid object has to be returned; the slider stands in and
        // the test goes on as failed.
        ADD_FAILURE() << "no step " << name;
        return slider;
    }
    std::string Pill() const { return Shown(modal->GetUpgradeButton()->GetPillText()); }
    std::string ButtonText() const { return Shown(modal->GetUpgradeButton()->GetButtonText()); }
    std::string Headline() const { return Shown(modal->headlineText.get()); }
    // The headline's floor number and status, after the chain's long name of its floors.
    ::testing::AssertionResult HeadlineEndsWith(const std::string& tail) const {
        const std::string shown = Headline();
        // The length test comes first, as the subtraction would wrap round for a shorter headline.
        // It also asks for at least two characters before the tail: "#1\nLevel 1" has 10, so the
        // headline needs 12 or more.
        if (shown.size() > tail.size() + 1 && shown.compare(shown.size() - tail.size(), tail.size(), tail) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "headline \"" << shown << "\" does not end with \"" << tail << "\"";
    }
    std::string Cost(ProductiveEntityControl& entity) const {
        // The model's price for the currently selected step, turned into text so that it can be
        // compared with the pill.
        return entity.entityModel->upgradeCosts->currentValue.ToString();
    }
    int32_t Level(ProductiveEntityControl& entity) const { return entity.GetEntityLevel().Value(); }

    // Initialised here, so it is ready when the constructor's body looks up the chain and the
    // wallet.
    const PcId ID{GenericWorld::WorldTheme::Quenchola, GenericProductionChain::PcTheme::GlimberryQuenchola};
    // These four point at objects of the running game; the fixture frees none of them.
    StandardProductionChain* chain = nullptr;
    StandardFarmHandler* floor = nullptr;
    UpgradeModalHandler* handler = nullptr;
    QuencholaUpgradeModal* modal = nullptr;
};

TEST_F(QuencholaUpgradeModalTest, ABuiltFloorsStatusButtonOpensTheDialogWithItsLevelAndCost) {
    ASSERT_NE(modal, nullptr) << "the game scene's dialog templates make the themed dialog";
    Wallet().SetValue(GigaNumber(1000000));
    OpenFor(*floor);
    ASSERT_TRUE(ModalHandler::Instance()->IsRegistered(modal));
    EXPECT_TRUE(floor->IsUpgradeModalOpen().Value());
    // The headline counts floors from 1, so floor 0 reads #1.
    EXPECT_TRUE(HeadlineEndsWith("#1\nLevel 1"));
    EXPECT_EQ(ButtonText(), "Upgrade Level 1x");
    EXPECT_EQ(Pill(), Cost(*floor));
    EXPECT_TRUE(modal->GetUpgradeButton()->button->interactable);
    // The concrete type is needed for the bar's texts and its current values.
    auto* bar = dynamic_cast<ProgressbarController*>(modal->GetProgressbar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Shown(bar->progressbarHighlightText.get()), "Level 1");
    EXPECT_EQ(bar->currentValue, 1.0f);
    EXPECT_EQ(bar->currentGhostValue, 2.0f) << "the level after the upgrade";
    // Before the reveal flag only the performance row; rows with their labels and values.
    const size_t rows = floor->entityModel->modalParameters.size();
    // With fewer than two rows the loop over the hidden rows would check nothing and still pass.
    ASSERT_GE(rows, 2u);
    GameObject& container = *modal->horizontalItems.get();
    ASSERT_EQ(container.ChildCount(), rows);
    EXPECT_TRUE(container.GetChild(0)->activeSelf());
    for (size_t i = 1; i < rows; ++i) EXPECT_FALSE(container.GetChild(i)->activeSelf()) << i;
    auto* first = container.GetChild(0)->GetComponent<QuencholaHorizontalItem>();
    EXPECT_EQ(Shown(first->itemText.get()), floor->entityModel->modalParameters[0]->GetName());
    EXPECT_NE(Shown(first->itemValue->valueText.get()), "");
    EXPECT_FALSE(modal->leftButton->gameObject().activeSelf()) << "no neighbours to move to before the caves";
    EXPECT_FALSE(modal->rightButton->gameObject().activeSelf());
    // The next boost level's rewards, each a signed text beside its icon.
    GameObject& rewards = *modal->iconBubble->iconList.get();
    // Makes sure that the loop has something to check.
    ASSERT_GT(rewards.ChildCount(), 0u);
    for (const auto& reward : rewards.Children()) {
        const std::string text = Shown(reward->GetComponent<BubbleIcon>()->iconText.get());
        EXPECT_EQ(text.substr(0, 1), "+") << text;
        // Exactly one, so an icon added a second time on a refresh would be noticed.
        EXPECT_EQ(reward->GetComponent<BubbleIcon>()->iconContainer->ChildCount(), 1u) << text;
    }
}

TEST_F(QuencholaUpgradeModalTest, EveryControlIsOnScreenApartAndTakesTheTapAtItsDrawnCentre) {
    // Both flags are set before the dialog opens: the caves flag brings the side buttons, the
    // other one the rows below the first.
    chain->standardOnboarding->SetWithCaves(true);
    chain->standardOnboarding->SetWithFarmUpgradeModalParams(true);
    Wallet().SetValue(GigaNumber(1000000));
    OpenFor(*floor);
    ASSERT_NE(modal, nullptr);
    const Rect screen{0, 0, static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    struct Control {
        const char* name;
        GameObject* object;
        bool tappable;
    };
    GameObject& rows = *modal->horizontalItems.get();
    // Controls that are not tappable are tested for size and place only, without a ray.
    std::vector<Control> controls{
        {"progress bar", &modal->GetProgressbar()->gameObject(), false},
        {"reward bubble", &modal->iconBubble->gameObject(), false},
        {"rows", &rows, false},
        {"step slider", &modal->stepSlider->gameObject(), true},
        {"upgrade button", &UpgradeFace(), true},
        {"left button", &modal->GetLeftButton()->button->gameObject(), true},
        {"right button", &modal->GetRightButton()->button->gameObject(), true},
    };
    for (size_t i = 0; i < rows.ChildCount(); ++i) {
        ASSERT_TRUE(rows.GetChild(i)->activeInHierarchy()) << "every row shown once the flag is set";
        const Rect row = ScreenRect(*rows.GetChild(i));
        // Half a point of tolerance at the lower edge absorbs rounding in the layout.
        EXPECT_TRUE(Overlap(row, ScreenRect(rows)) && row.yMin() >= ScreenRect(rows).yMin() - 0.5f)
            << "row " << i << " lies in its container";
        if (i > 0) {
            // Each row is compared with the one before it, which covers neighbours in a stacked
            // list.
            EXPECT_FALSE(Overlap(row, ScreenRect(*rows.GetChild(i - 1)))) << "rows " << i - 1 << " and " << i;
        }
    }
    // The panel is found as the headline's grandparent, so nesting the headline differently in the
    // template would change what is measured here.
    const Rect panel = ScreenRect(*modal->headlineText->gameObject().Parent()->Parent());
    for (const Control& c : controls) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.object->activeInHierarchy());
        const Rect r = ScreenRect(*c.object);
        EXPECT_GT(r.width, 20);
        EXPECT_GT(r.height, 10);
        // The far corner is taken one point inside, so a control that ends exactly at the screen's
        // edge still counts as on screen.
        EXPECT_TRUE(screen.Contains({r.xMin(), r.yMin()}) && screen.Contains({r.xMax() - 1, r.yMax() - 1}));
        EXPECT_TRUE(panel.Contains(r.center())) << "inside the dialog's panel";
        EXPECT_FALSE(Overlap(r, ScreenRect(modal->headlineText->gameObject()))) << "clear of the headline";
        for (const Control& other : controls) {
            // Compared by address, so a control skips only itself.
            if (&other != &c) {
                EXPECT_FALSE(Overlap(r, ScreenRect(*other.object))) << "overlaps the " << other.name;
            }
        }
        if (c.tappable) {
            const engine::RaycastResult hit = engine::EventSystem::Raycast(r.center());
            // The ray may meet a child such as a label, so anything inside the control counts as a
            // hit. Something from outside it means that the control is covered.
            EXPECT_TRUE(Under(hit.gameObject, *c.object)) << (hit.gameObject ? hit.gameObject->name() : "nothing");
        }
    }
    const GameObject& close = modal->closeButton->button->gameObject();
    // The close button is not in the list above; it only has to take the tap at its centre. It is
    // tried last because it ends the dialog, which must also clear the floor's open flag.
    EXPECT_TRUE(Under(engine::EventSystem::Raycast(ScreenRect(close).center()).gameObject, close));
    Tap(close);
    EXPECT_FALSE(ModalHandler::Instance()->IsRegistered(modal));
    EXPECT_FALSE(floor->IsUpgradeModalOpen().Value());
}

TEST_F(QuencholaUpgradeModalTest, TheUpgradeButtonLevelsTheFloorForItsCostAndRefusesWhenTooPoor) {
    ASSERT_NE(modal, nullptr);
    const GigaNumber start(1000000);
    Wallet().SetValue(start);
    OpenFor(*floor);
    // Copied before the tap: the model's value changes to the next level's price as soon as the
    // floor goes up.
    const GigaNumber cost = floor->entityModel->upgradeCosts->currentValue;
    Tap(UpgradeFace());
    EXPECT_EQ(Level(*floor), 2);
    EXPECT_EQ(Wallet().Value(), start - cost);
    EXPECT_TRUE(HeadlineEndsWith("#1\nLevel 2"));
    EXPECT_EQ(Pill(), Cost(*floor)) << "the next level's price";
    // Shows that the price really changed, so the comparison above cannot pass on an old pill and
    // an old model value.
    EXPECT_NE(Pill(), cost.ToString());

    Wallet().SetValue(GigaNumber(0));
    // The wallet changes without a tap here, so a frame has to pass before the button is read.
    runtime->Loop().RunFrame();
    EXPECT_FALSE(modal->GetUpgradeButton()->button->interactable) << "too poor for the next level";
    // Taps the disabled button all the same: level 2 and a balance of 0 must both stay.
    Tap(UpgradeFace());
    EXPECT_EQ(Level(*floor), 2);
    EXPECT_EQ(Wallet().Value(), GigaNumber(0));
}

TEST_F(QuencholaUpgradeModalTest, TappingAStepChangesTheStepThePriceAndTheGhost) {
    ASSERT_NE(modal, nullptr);
    // Far more than the steps cost, so a lack of cash does not get in the way of x50.
    Wallet().SetValue(GigaNumber(1e15));
    OpenFor(*floor);
    // The price of one level at level 1, kept to be compared with the larger steps and with the
    // return to x1.
    const std::string oneLevel = Pill();
    struct Case {
        const char* step;
        Factor factor;
        int32_t levels;  // 0: the largest affordable step
    };
    // x1 comes last, so the loop ends on the step it began with and the pill can be checked
    // against the first price.
    const Case cases[] = {
        {"x10", Factor::Upgrade10x, 10},
        {"x50", Factor::Upgrade50x, 50},
        {"MAX", Factor::UpgradeMax, 0},
        {"x1", Factor::Upgrade1x, 1},
    };
    auto* bar = dynamic_cast<ProgressbarController*>(modal->GetProgressbar());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Tap(StepLabel(c.step));
        EXPECT_EQ(handler->GetSelectedUpgradeMode(), c.factor);
        // For MAX the number depends on the cash, so it is read from the model after the tap.
        const int32_t levels = c.levels > 0 ? c.levels : floor->entityModel->maxPossibleUpgradeStep.Value();
        EXPECT_EQ(floor->entityModel->selectedUpgradeStep.Value(), levels);
        EXPECT_EQ(ButtonText(), "Upgrade Level " + std::to_string(levels) + "x");
        EXPECT_EQ(Pill(), Cost(*floor));
        // A step of 1 has the first price again, so only larger steps must differ from it.
        if (levels > 1) {
            EXPECT_NE(Pill(), oneLevel) << "the price of " << levels << " levels";
        }
        // Nothing is bought in the loop, so the floor stays at level 1 and the ghost stands at 1 +
        // step: 11 for x10, 51 for x50.
        EXPECT_EQ(bar->currentGhostValue, static_cast<float>(1 + levels));
    }
    EXPECT_EQ(Pill(), oneLevel);

    Tap(StepLabel("x10"));
    const int32_t before = Level(*floor);
    Tap(UpgradeFace());
    EXPECT_EQ(Level(*floor), before + 10) << "the chosen step is bought";
    Tap(modal->closeButton->button->gameObject());
    OpenFor(*floor);
    EXPECT_EQ(ButtonText(), "Upgrade Level 10x") << "the step stays chosen for the next opening";
}

TEST_F(QuencholaUpgradeModalTest, AtTheTopLevelTheButtonIsDisabledAndReadsMaxUpgrade) {
    ASSERT_NE(modal, nullptr);
    // So much cash that the button's disabling below can only come from the level.
    Wallet().SetValue(GigaNumber(1e300));
    const int32_t top = BalancingHandler::Instance()->GetMaxLevel(ProductiveEntityModel::ProductiveType::StandardFarm);
    // One below the top, so a single upgrade reaches it. The top is read from the balancing data
    // and not written down here.
    floor->SetEntityLevel(top - 1);
    OpenFor(*floor);
    EXPECT_TRUE(HeadlineEndsWith("#1\nLevel " + std::to_string(top - 1)));
    Tap(UpgradeFace());
    EXPECT_EQ(Level(*floor), top);
    EXPECT_EQ(ButtonText(), "Max Upgrade");
    EXPECT_EQ(Pill(), "-");
    EXPECT_FALSE(modal->GetUpgradeButton()->button->interactable);
    // Read after the last purchase, so the comparison shows that a tap at the top takes nothing
    // more.
    const GigaNumber cash = Wallet().Value();
    Tap(UpgradeFace());
    EXPECT_EQ(Level(*floor), top);
    EXPECT_EQ(Wallet().Value(), cash);

    Tap(modal->closeButton->button->gameObject());
    // Opened anew on a floor that is already at the top, the dialog has to show the same end state
    // without an upgrade before it.
    OpenFor(*floor);
    EXPECT_TRUE(HeadlineEndsWith("#1\nMaximum Level " + std::to_string(top)));
    EXPECT_EQ(Pill(), "-");
    EXPECT_FALSE(modal->GetUpgradeButton()->button->interactable);
}

TEST_F(QuencholaUpgradeModalTest, TheSideButtonsWalkTheDialogToTheNeighboursWithTheirValues) {
    ASSERT_NE(modal, nullptr);
    chain->standardOnboarding->SetWithCaves(true);
    StandardFarmHandler* second = chain->farmHandler->GetFarm(1);
    ASSERT_NE(second, nullptr);
    // Floor 1 is set to built directly, without a purchase, and gets its tree as floor 0 did in
    // the fixture.
    second->SetBuildMode(BuildControl::BuildMode::BuildupBasic);
    second->GetTreeHandler().GetTreeNumber().SetValue(1);
    // Level 60 puts floor 1 in another boost range than floor 0 at level 1, which the bar checks
    // below depend on.
    second->SetEntityLevel(60);
    runtime->Loop().RunFrame();
    Wallet().SetValue(GigaNumber(1000000));
    OpenFor(*floor);
    ASSERT_TRUE(modal->leftButton->gameObject().activeSelf());

    // Up: from floor 0 to floor 1, the dialog swiping left.
    Tap(modal->GetLeftButton()->button->gameObject());
    // The handler now points at floor 1 and the open flags have changed hands, while the dialog
    // stays registered: it moves on and does not close and reopen.
    EXPECT_EQ(handler->relatedProductiveEntity, second);
    EXPECT_FALSE(floor->IsUpgradeModalOpen().Value());
    EXPECT_TRUE(second->IsUpgradeModalOpen().Value());
    EXPECT_TRUE(ModalHandler::Instance()->IsRegistered(modal));
    // Read right after the tap's single frame, before time is advanced past the swipe.
    EXPECT_EQ(modal->modalAnimator->CurrentStateName(), QuencholaUpgradeModal::SWIPE_LEFT_STATE);
    EXPECT_TRUE(HeadlineEndsWith("#2\nLevel 60"));
    EXPECT_EQ(Pill(), Cost(*second));
    // A move shows the neighbour's boost-level range at once, without the star's delay.
    auto* bar = dynamic_cast<ProgressbarController*>(modal->GetProgressbar());
    const int32_t nextBoost = second->entityModel->nextBoostLevel.Value();
    // A precondition: with equal ranges a bar that was not refreshed would pass as well.
    ASSERT_NE(nextBoost, floor->entityModel->nextBoostLevel.Value());
    EXPECT_EQ(bar->maxValue, static_cast<float>(nextBoost));
    EXPECT_EQ(Shown(bar->progressbarStarText.get()), std::to_string(nextBoost));
    // Lets the swipe end, so that the next tap finds the buttons at rest.
    runtime->Loop().Advance(2.5);

    // The buy button now levels floor 1 only.
    Tap(UpgradeFace());
    EXPECT_EQ(Level(*second), 61);
    // Floor 0 must keep level 1: the button buys for the floor shown and not for the one that
    // opened the dialog.
    EXPECT_EQ(Level(*floor), 1);

    // Down: back to floor 0, swiping right.
    Tap(modal->GetRightButton()->button->gameObject());
    EXPECT_EQ(handler->relatedProductiveEntity, floor);
    EXPECT_TRUE(floor->IsUpgradeModalOpen().Value());
    EXPECT_FALSE(second->IsUpgradeModalOpen().Value());
    EXPECT_EQ(modal->modalAnimator->CurrentStateName(), QuencholaUpgradeModal::SWIPE_RIGHT_STATE);
    EXPECT_TRUE(HeadlineEndsWith("#1\nLevel 1"));
    EXPECT_EQ(Pill(), Cost(*floor));
    runtime->Loop().Advance(2.5);
    // After the swipe the dialog must count as completely open again, not as still moving.
    EXPECT_EQ(modal->modalStateHelper->modalState.Value(), ModalStateHelper::ModalState::COMPLETELY_OPEN);

    Tap(modal->closeButton->button->gameObject());
    // Not just this dialog but any other has to be gone, so the walk left none behind.
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    EXPECT_FALSE(floor->IsUpgradeModalOpen().Value());
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

using Icon = HorizontalItemControl::HorizontalItemIcon;

// The dialog and its row on their own, from their templates.
class QuencholaUpgradeModalViewTest : public ::testing::Test {
protected:
    QuencholaUpgradeModalViewTest() {
        GameObject* holder = GameObject::Create("holder");
        // The template is built under an inactive parent, and only the instance made from it is
        // tested.
        holder->SetActive(false);
        auto* templ = PrefabSource::BuildTemplate<QuencholaUpgradeModal>(QuencholaUpgradeModal::Template(), holder);
        view = dynamic_cast<QuencholaUpgradeModal*>(templ->NewInstance());
    }
    QuencholaHorizontalItem& Row(int32_t index) const {
        // The result is dereferenced, so the index must belong to a row already made; the dialog
        // gives null for others. Hidden rows can be fetched too.
        return dynamic_cast<QuencholaHorizontalItem&>(*view->GetHorizontalItem(index));
    }

    // Constructed before the constructor's body, which already creates objects.
    engine::Runtime runtime;
    QuencholaUpgradeModal* view = nullptr;
};

TEST_F(QuencholaUpgradeModalViewTest, RowsAreAddedOnceReusedAndOnlyDeactivated) {
    ASSERT_NE(view, nullptr);
    view->SetHorizontalItemCount(5);
    std::vector<GameObject*> made;
    // The addresses are kept, so the checks below can tell a reused row from a new one in the same
    // place.
    for (int32_t i = 0; i < 5; ++i) made.push_back(&Row(i).gameObject());
    // Going from 5 to 3 leaves rows 0 to 2 active and switches 3 and 4 off. Asking for 4
    // afterwards switches row 3 on again, and the container still holds five.
    view->SetHorizontalItemCount(3);
    GameObject& rows = *view->horizontalItems.get();
    ASSERT_EQ(rows.ChildCount(), 5u) << "rows are never destroyed";
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(&Row(i).gameObject(), made[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(Row(i).gameObject().activeSelf(), i < 3) << i;
    }
    view->SetHorizontalItemCount(4);
    EXPECT_EQ(rows.ChildCount(), 5u);
    EXPECT_TRUE(Row(3).gameObject().activeSelf());
    EXPECT_FALSE(Row(4).gameObject().activeSelf());
    // The valid range follows the rows made and not the rows shown: index 4 works while hidden, 5
    // and -1 give null.
    EXPECT_EQ(view->GetHorizontalItem(5), nullptr);
    EXPECT_EQ(view->GetHorizontalItem(-1), nullptr);
    // A negative count acts like 0: every row is hidden and none is removed.
    view->SetHorizontalItemCount(-2);
    for (int32_t i = 0; i < 5; ++i) EXPECT_FALSE(Row(i).gameObject().activeSelf()) << i;
}

TEST_F(QuencholaUpgradeModalViewTest, ARowsNoteIsSignedAndMarkedByItsGain) {
    view->SetHorizontalItemCount(1);
    QuencholaHorizontalItem& row = Row(0);
    struct Case {
        const char* text;
        bool positive;
        const char* shown;
    };
    // A gain gets a plus in front, while a loss keeps the minus it already has: "-2" stays "-2".
    for (const Case& c : {Case{"0.5", true, "+0.5"}, Case{"-2", false, "-2"}}) {
        SCOPED_TRACE(c.text);
        row.SetNotificationText(c.text, "/s", c.positive);
        EXPECT_EQ(Shown(row.notificationValue->valueText.get()), c.shown);
        EXPECT_EQ(Shown(row.notificationValue->unitText.get()), "/s");
        // Exactly one of the two marks is on, so the second case also shows that the first case's
        // mark is switched off again.
        EXPECT_EQ(row.notificationPositive->activeSelf(), c.positive);
        EXPECT_EQ(row.notificationNegative->activeSelf(), !c.positive);
        EXPECT_TRUE(row.notificationContainer->activeSelf());
    }
    // Setting a text switched the container on, so hiding it takes a call of its own.
    row.ShowNotification(false);
    EXPECT_FALSE(row.notificationContainer->activeSelf());
    // The unit may be empty when the value already carries it, and the value is then shown
    // unchanged.
    row.SetValue("12k/s", "");
    EXPECT_EQ(Shown(row.itemValue->valueText.get()), "12k/s");
}

TEST_F(QuencholaUpgradeModalViewTest, EveryIconKindHasItsPictureAndTheHighlightReplaysWhenShownAgain) {
    view->SetHorizontalItemCount(1);
    QuencholaHorizontalItem& row = Row(0);
    // Pointers to members name the row's sprite fields, so the table can be written without a row.
    // Two icons may share one picture, as the first two cases do.
    const std::pair<Icon, engine::SpritePtr QuencholaHorizontalItem::*> cases[] = {
        {Icon::PumpTotalPerformance, &QuencholaHorizontalItem::totalPerformance},
        {Icon::FactoryProductionCapacity, &QuencholaHorizontalItem::totalPerformance},
        {Icon::FarmFarmers, &QuencholaHorizontalItem::farmer},
        {Icon::PumpRotationSpeed, &QuencholaHorizontalItem::pumpRotationsSpeed},
        {Icon::FactoryMixingSpeed, &QuencholaHorizontalItem::mixingTime},
        {Icon::FactoryFillingSpeed, &QuencholaHorizontalItem::fillingTime},
        {Icon::TransportSpeed, &QuencholaHorizontalItem::transportSpeed},
        {Icon::TransportLoadCapacity, &QuencholaHorizontalItem::loadCapacity},
    };
    // The lookup has 16 entries; the table above tries eight of them.
    EXPECT_EQ(row.parameterIconLookup.size(), 16u);
    for (const auto& [icon, sprite] : cases) {
        row.SetIcon(icon);
        // Without this, an unset sprite and an empty icon would compare as equal and pass.
        ASSERT_NE(row.*sprite, nullptr);
        EXPECT_EQ(row.parameterIcon->sprite, row.*sprite) << static_cast<int>(icon);
    }

    row.SetHighlight(true);
    EXPECT_TRUE(row.highlightContainer->activeSelf());
    EXPECT_EQ(row.highlightBackground->CurrentStateName(), QuencholaHorizontalItem::HIGHLIGHT_STATE);
    row.ShowItem(false);
    // The animator is put to idle by hand while the row is hidden. The highlight state seen after
    // ShowItem(true) can then only come from playing it again, not from before.
    row.highlightBackground->Play(QuencholaHorizontalItem::IDLE_STATE);
    row.ShowItem(true);
    EXPECT_EQ(row.highlightBackground->CurrentStateName(), QuencholaHorizontalItem::HIGHLIGHT_STATE)
        << "shown again, the row plays its highlight";
    // Ending the highlight has to undo both parts, the container and the animation state.
    row.SetHighlight(false);
    EXPECT_FALSE(row.highlightContainer->activeSelf());
    EXPECT_EQ(row.highlightBackground->CurrentStateName(), QuencholaHorizontalItem::IDLE_STATE);
}

TEST_F(QuencholaUpgradeModalViewTest, ItsButtonsReportTheirTypesToTheEventBus) {
    // The types come from the template alone: no handler is attached and no click is made.
    EXPECT_EQ(view->GetUpgradeButton()->buttonType, ButtonType::UpgradeWithCash);
    EXPECT_EQ(view->GetLeftButton()->buttonType, ButtonType::SwipingButtonLeft);
    EXPECT_EQ(view->GetRightButton()->buttonType, ButtonType::SwipingButtonRight);
}

}  // namespace
}  // namespace game::testing
