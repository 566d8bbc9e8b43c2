/*
 * Covers the contract between ModalHandler, which counts open dialogs and publishes whether there
 * are any, and the dialogs, which report their own closing. Control runs in a loop: OpenModal()
 * registers and opens a dialog, a click or Close() raises a close event, the handler drops the
 * dialog from its count and runs the owner's callback, and that callback must call Close() if the
 * dialog is to leave the screen. Later tests cover the dialog frame, its scaling on different
 * screens and the collection of templates. Many tests read the shared calls list, in which
 * Record() notes each callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/OpenDialogs.h"
#include "ui/views/dialogs/ModalCanvasScaler.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/dialogs/StandardModalBuilder.h"

namespace game {
namespace {

using engine::GameObject;
using CloseType = ModalControl::CloseType;
using State = ModalStateHelper::ModalState;

class ModalHandlerTest : public ::testing::Test {
protected:
    // Returns a working copy, not the template. The copy's object is called name + "(Clone)",
    // which matters when looking it up in the scene.
    StandardModal* NewDialog(const std::string& name = "TestModal") {
        GameObject* object = GameObject::Instantiate(StandardModalBuilder::Template<StandardModal>(name));
        return object->GetComponent<StandardModal>();
    }
    ModalHandler& Handler() { return *ModalHandler::Instance(); }
    // The callback only writes a line such as "owner X_BUTTON" and does not close the dialog, so
    // tests using it can go on raising events on a dialog that is still on screen. It captures
    // this and must not be called after the fixture is gone.
    ModalControl::CloseEvent Record(const std::string& who) {
        return [this, who](CloseType type) { calls.push_back(who + " " + EnumToString(type)); };
    }
    static void ClickX(StandardModal& modal) { modal.closeButton->button->Click(); }

    engine::Runtime runtime;
    engine::LogCapture log;
    std::vector<std::string> calls;
};

TEST_F(ModalHandlerTest, TheFlagStaysTrueUntilTheLastOpenDialogHasClosed) {
    StandardModal* map = NewDialog("map");
    StandardModal* overview = NewDialog("overview");
    std::vector<bool> published;
    // Declared after the vector, so the subscription is destroyed first and its lambda never
    // writes to a dead list.
    auto subscription = Handler().GetIsAnyModalOpen().ChangeAsObservable(false).Subscribe(
        [&](const bool& v) { published.push_back(v); });

    // The callback does the actual closing. With an empty one, the X would take the dialog out of
    // the count but leave it on screen.
    Handler().OpenModal(map, {}, [map](CloseType) { map->Close(); });
    Handler().OpenModal(overview, {}, [overview](CloseType) { overview->Close(); });
    EXPECT_EQ(Handler().OpenModalCount(), 2u);
    ClickX(*overview);
    EXPECT_TRUE(Handler().IsAnyModalActive());
    map->Close();
    EXPECT_FALSE(Handler().IsAnyModalActive());
    // The list is exact: the value held before subscribing is not in it, true is published again
    // although it was already true, and false appears only once, after the last dialog has closed.
    EXPECT_EQ(published, (std::vector<bool>{true, true, false}));
}

TEST_F(ModalHandlerTest, TheLogicsCopyOfTheFlagFollowsEveryChange) {
    // The logic's flag is the registry's own.
    std::vector<bool> published;
    // Subscribes through the logic's accessor while the dialogs below are opened through the
    // handler, so each entry has to cross from the view side to the logic.
    auto subscription = OpenDialogs::AnyOpen().ChangeAsObservable(false).Subscribe(
        [&](const bool& open) { published.push_back(open); });
    StandardModal* first = NewDialog("first");
    StandardModal* second = NewDialog("second");
    Handler().OpenModal(first, {}, [first](CloseType) { first->Close(); });
    Handler().OpenModal(second, {}, [second](CloseType) { second->Close(); });
    ClickX(*first);
    EXPECT_TRUE(OpenDialogs::AnyOpen().Value());
    ClickX(*second);
    EXPECT_FALSE(OpenDialogs::AnyOpen().Value());
    // Set directly on the registry, as the onboarding's checks do, the logic sees it too.
    Handler().isAnyModalActive.SetValue(true);
    EXPECT_TRUE(OpenDialogs::AnyOpen().Value());
    EXPECT_EQ(published.back(), true);
}

TEST_F(ModalHandlerTest, TheOpenCallbackRunsInsideOpenModalBeforeTheAnimationEnds) {
    StandardModal* modal = NewDialog();
    // The callback runs synchronously: its line is recorded before "returned", and no frame is run
    // in between. By then the animator has already entered open_modal, so the callback may rely on
    // the opening having begun.
    Handler().OpenModal(modal, [&] {
        calls.push_back(std::string("open, animating ") + modal->modalAnimator->CurrentStateName());
    });
    calls.push_back("returned");
    EXPECT_EQ(calls, (std::vector<std::string>{"open, animating open_modal", "returned"}));
    EXPECT_TRUE(modal->IsOpen());
}

TEST_F(ModalHandlerTest, TheXButtonOnlyReportsAndWithoutACallbackTheDialogStaysOnScreen) {
    StandardModal* modal = NewDialog();
    Handler().OpenModal(modal);
    ClickX(*modal);
    // The two checks differ on purpose: the handler stops counting the dialog at the click, while
    // the dialog itself remains open because no one has called Close().
    EXPECT_FALSE(Handler().IsAnyModalActive());
    EXPECT_TRUE(modal->IsOpen());
    EXPECT_EQ(modal->modalAnimator->CurrentStateName(), "open_modal");
}

TEST_F(ModalHandlerTest, ClosingFromCodeReachesTheCallbackOnceEvenWhenItClosesAgain) {
    StandardModal* modal = NewDialog();
    // The callback closes the dialog from within its own close event. This must neither recurse
    // nor report twice, and the further Close() below must stay silent too. A close from code
    // carries the type NOT_DEFINED, as no button or backdrop caused it.
    Handler().OpenModal(modal, {}, [&](CloseType type) {
        calls.push_back("closed " + EnumToString(type));
        modal->Close();
    });
    modal->Close();
    modal->Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"closed NOT_DEFINED"}));
    EXPECT_FALSE(modal->IsOpen());
    EXPECT_EQ(modal->modalAnimator->CurrentStateName(), "close_modal");
    EXPECT_FALSE(Handler().IsAnyModalActive());
}

TEST_F(ModalHandlerTest, OnlyTheFirstCloseEventOfAnOpeningCounts) {
    StandardModal* modal = NewDialog();
    Handler().OpenModal(modal, {}, Record("owner"));
    ClickX(*modal);
    // Feeds the backdrop's subject directly, bypassing the checks made in OnPointerClick(). The
    // dialog is still on screen, since Record() closes nothing, so only the rule of one event per
    // opening keeps this and the next Close() quiet.
    modal->backdrop->clickSubject.OnNext(true);
    modal->Close();
    EXPECT_EQ(calls, (std::vector<std::string>{"owner X_BUTTON"}));

    // A new opening is watched anew.
    Handler().OpenModal(modal, {}, Record("again"));
    // The same dialog object is used again, so the "already reported" state has to start over with
    // each OpenModal() and cannot last for the dialog's lifetime.
    modal->backdrop->clickSubject.OnNext(true);
    EXPECT_EQ(calls.back(), "again BACKDROP");
}

TEST_F(ModalHandlerTest, ADialogOpenedTwiceIsCountedOnceAndBothCallbacksRun) {
    StandardModal* modal = NewDialog();
    // The count goes by dialog, not by call, or one click on the X would leave the flag true. The
    // callbacks do add up, and run in the order they were given.
    Handler().OpenModal(modal, {}, Record("first"));
    Handler().OpenModal(modal, {}, Record("second"));
    EXPECT_EQ(Handler().OpenModalCount(), 1u);
    ClickX(*modal);
    EXPECT_EQ(calls, (std::vector<std::string>{"first X_BUTTON", "second X_BUTTON"}));
    EXPECT_FALSE(Handler().IsAnyModalActive());
}

TEST_F(ModalHandlerTest, ACancelSignalSuppressesOnlyTheCallback) {
    StandardModal* modal = NewDialog();
    engine::rx::Subject<bool> cancel;
    Handler().OpenModal(modal, {}, Record("owner"), cancel.AsObservable());
    // The signal detaches only the owner's callback. The handler's own bookkeeping has to survive
    // it, otherwise the dialog would be counted as open for good after the X.
    cancel.OnNext(true);
    EXPECT_TRUE(Handler().IsAnyModalActive());
    ClickX(*modal);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Handler().IsAnyModalActive());
}

TEST_F(ModalHandlerTest, BackdropClicksCloseOnlyWhileAllowedAndOnlyOnTheBackdropItself) {
    StandardModal* modal = NewDialog();
    Handler().OpenModal(modal, {}, Record("owner"));
    Backdrop& backdrop = *modal->backdrop.get();
    // The backdrop's handler can be called for a click that hit one of its children, so it has to
    // compare the hit object with itself. This child plays that part.
    GameObject* child = GameObject::Create("decoration", &backdrop.gameObject());
    engine::PointerEventData onChild;
    onChild.pointerCurrentRaycast.gameObject = child;
    backdrop.OnPointerClick(onChild);
    // Now the target is right but closing is switched off. Both clicks so far must be without
    // effect, which the single check on calls covers.
    modal->SetCloseOnBackdropClick(false);
    engine::PointerEventData onBackdrop;
    onBackdrop.pointerCurrentRaycast.gameObject = &backdrop.gameObject();
    backdrop.OnPointerClick(onBackdrop);
    EXPECT_TRUE(calls.empty());
    modal->SetCloseOnBackdropClick(true);
    backdrop.OnPointerClick(onBackdrop);
    EXPECT_EQ(calls, (std::vector<std::string>{"owner BACKDROP"}));
}

TEST_F(ModalHandlerTest, APlayersClickReachesTheBackdropOnlyOnceTheDialogIsShown) {
    StandardModal* modal = NewDialog();
    const engine::Vector2 corner{5, 5};
    engine::EventSystem::Click(corner);  // a closed dialog lets clicks through
    Handler().OpenModal(modal, {}, Record("owner"));
    // The dialog gets a frame after opening before real clicks are sent through the event system.
    runtime.Loop().RunFrame();
    // The screen centre lies on the panel, which takes the click, while (5, 5) lies outside it and
    // hits the backdrop. The second click shows that the first one was stopped by the panel and
    // not by a backdrop that ignores clicks.
    engine::EventSystem::Click(
        {engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});  // the panel
    EXPECT_TRUE(calls.empty());
    engine::EventSystem::Click(corner);
    EXPECT_EQ(calls, (std::vector<std::string>{"owner BACKDROP"}));
}

TEST_F(ModalHandlerTest, TheStateHelperFollowsTheAnimations) {
    StandardModal* modal = NewDialog();
    std::vector<State> states;
    // Subscribing delivers the current state at once, which accounts for the first
    // COMPLETELY_CLOSED in the expected list. Opening then gives IS_VISIBLE and, within the half
    // second, COMPLETELY_OPEN; closing has no state in between and goes straight to
    // COMPLETELY_CLOSED.
    auto subscription =
        modal->modalStateHelper->modalState.Subscribe([&](const State& s) { states.push_back(s); });
    Handler().OpenModal(modal, {}, [modal](CloseType) { modal->Close(); });
    runtime.Loop().Advance(0.5);
    ClickX(*modal);
    runtime.Loop().Advance(0.5);
    EXPECT_EQ(states, (std::vector<State>{State::COMPLETELY_CLOSED, State::IS_VISIBLE, State::COMPLETELY_OPEN,
                                          State::COMPLETELY_CLOSED}));
    EXPECT_EQ(modal->modalAnimator->CurrentStateName(), StandardModalBuilder::CLOSED_STATE);
}

TEST_F(ModalHandlerTest, ADialogWithoutStateHelperIsLoggedAndOpenedAllTheSame) {
    // Building the dialog by hand instead of from the builder's template leaves it without a state
    // helper. The component is added while the object is inactive, and the object is switched on
    // only afterwards.
    GameObject* object = GameObject::Create("bare");
    object->SetActive(false);
    auto* modal = object->AddComponent<StandardModal>();
    object->SetActive(true);
    Handler().OpenModal(modal);
    EXPECT_TRUE(log.Contains("MISSING STATE HELPER bare (StandardModal)"));
    EXPECT_TRUE(modal->IsOpen());
    EXPECT_TRUE(Handler().IsAnyModalActive());
}

TEST_F(ModalHandlerTest, ADialogDestroyedWhileOpenNoLongerCountsAsOpen) {
    StandardModal* destroyed = NewDialog("destroyed");
    StandardModal* handedOver = NewDialog("handedOver");
    Handler().OpenModal(destroyed, {}, Record("destroyed"));
    Handler().OpenModal(handedOver, {}, Record("handedOver"));

    // Two ways of removal are tested: destroying the object directly and DestroyInstance(). Either
    // must take the dialog out of the count, or the flag would stay true with nothing left to
    // close. The close callbacks do not run in either case.
    GameObject::Destroy(&destroyed->gameObject());
    EXPECT_TRUE(Handler().IsAnyModalActive());
    handedOver->DestroyInstance();
    // DestroyInstance() hides the dialog at once but removes the object only after
    // DESTROY_DELAY_SECONDS, so the scene is searched after that delay plus a 0.1 s margin.
    EXPECT_FALSE(handedOver->gameObject().activeSelf());
    EXPECT_FALSE(Handler().IsAnyModalActive());
    EXPECT_TRUE(calls.empty());

    runtime.Loop().Advance(StandardModal::DESTROY_DELAY_SECONDS + 0.1);
    EXPECT_EQ(engine::SceneManager::Current().ActiveScene().FindRoot("handedOver(Clone)"), nullptr);
    // Opening a dialog that can no longer close registers nothing for good.
    StandardModal* fresh = NewDialog("fresh");
    fresh->DestroyInstance();
    Handler().OpenModal(fresh);
    EXPECT_FALSE(Handler().IsAnyModalActive());
}

// --- the frame ---

TEST_F(ModalHandlerTest, HeadlineAndCloseButtonSwitches) {
    StandardModal* modal = NewDialog();
    modal->SetHeadline("Settings");
    EXPECT_EQ(modal->headlineText->gameObject().GetComponent<engine::Text>()->text, "Settings");
    modal->ShowCloseButton(false);
    EXPECT_FALSE(modal->closeButton->gameObject().activeSelf());
    modal->ShowCloseButton(true);
    modal->SetCloseButtonInteractable(false);
    ClickX(*modal);
    EXPECT_FALSE(modal->closeButton->button->interactable);
}

// The reference width stays 800 and the height follows the screen's shape, but not below 1400. For
// 1080 x 2400 that is 800 * 2400 / 1080 = 1777.78; for 1536 x 2048 the same sum gives 1066.67, so
// 1400 applies.
struct ScreenCase {
    int width, height;
    float referenceHeight;
};

// Adds a screen parameter to the handler fixture, so its runtime and NewDialog() can be used in
// the parameterised test.
class ModalCanvasScalerTest : public ModalHandlerTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ModalCanvasScalerTest, TheReferenceHeightGrowsOnlyOnTallScreens) {
    const ScreenCase& c = GetParam();
    // The resolution is set before the dialog is created, so the scaler finds the screen under
    // test from the start.
    engine::Screen::SetResolution(c.width, c.height);
    StandardModal* modal = NewDialog();
    auto* scaler = modal->gameObject().GetComponent<engine::CanvasScaler>();
    EXPECT_EQ(scaler->uiScaleMode(), engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_FLOAT_EQ(scaler->referenceResolution().x, 800);
    EXPECT_NEAR(scaler->referenceResolution().y, c.referenceHeight, 0.05);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), 1);
}

// The 800 x 1400 case sits exactly on the limit, and 1080 x 1920 lies just above it with 1422.22.
INSTANTIATE_TEST_SUITE_P(Screens, ModalCanvasScalerTest,
                         ::testing::Values(ScreenCase{1080, 2400, 1777.78f}, ScreenCase{1536, 2048, 1400},
                                           ScreenCase{800, 1400, 1400}, ScreenCase{1080, 1920, 1422.22f}));

// --- the collection ---

TEST_F(ModalHandlerTest, TheCollectionHoldsThirtySleepingTemplatesThatMakeWorkingDialogs) {
    GameObject* object = GameObject::Instantiate(ModalCollection::Template());
    auto* collection = object->GetComponent<ModalCollection>();
    // The number is fixed here, so adding or removing a template means changing it as well.
    ASSERT_EQ(ModalCollection::Entries().size(), 30u);
    for (const auto& entry : ModalCollection::Entries()) {
        // Each entry holds a pointer to a member of ModalCollection, which is applied to this
        // instance to reach the template. Comparing the object's name with the entry's catches two
        // fields that were mixed up.
        ModalControl* templ = (collection->*entry.field).get();
        ASSERT_NE(templ, nullptr) << entry.name;
        EXPECT_FALSE(templ->gameObject().activeInHierarchy()) << entry.name;
        EXPECT_EQ(templ->gameObject().name(), entry.name);
    }

    // Create() takes the same kind of member pointer and returns an active copy, while the
    // template it came from is meant to stay asleep.
    auto* dialog = collection->Create<StandardModal>(&ModalCollection::upgradeModal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject().activeInHierarchy());
    EXPECT_NE(dialog->GetSnackbar(), nullptr);
    Handler().OpenModal(dialog, {}, Record("upgrade"));
    ClickX(*dialog);
    EXPECT_EQ(calls, (std::vector<std::string>{"upgrade X_BUTTON"}));
    // The log has been captured since the test began, so this shows that the copy carries its own
    // state helper; opening it would have logged the message otherwise.
    EXPECT_FALSE(log.Contains("MISSING STATE HELPER"));

    // A copy of a copy is a dialog too.
    ModalControl* again = dialog->NewInstance();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, dialog);
}

}  // namespace
}  // namespace game
