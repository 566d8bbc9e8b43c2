/*
 * Drives AnimationManager through simulated time and checks what the player would see: banners,
 * timed reward pop-ups, onboarding pointers and the loading overlay. The fixture fills the
 * LoadedGameObject registry with templates and icons, obtains the manager and runs one frame;
 * tests then call the manager or the logic's entry points and step the clock with Advance().
 * Pop-ups are checked both on the dialog itself and in ModalHandler, which must agree on what is
 * open. The last test does without the fixture because it needs requests that come before the
 * manager.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/state/InfoBanners.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/MilestonePopups.h"
#include "ui/dialogs/OnboardingPointers.h"
#include "ui/views/dialogs/AnimationManager.h"
#include "ui/views/dialogs/InfoBanner.h"
#include "ui/views/dialogs/LoadingModal.h"
#include "ui/views/dialogs/MilestoneCollectionModal.h"
#include "ui/views/dialogs/MilestoneModal.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/widgets/Icons.h"
#include "world/startup/LoadedGameObject.h"
#include "world/views/Pointer.h"

namespace game {
namespace {

using engine::GameObject;

// The animation manager with the game scene's dialog templates and icon catalogue.
class AnimationManagerTest : public ::testing::Test {
protected:
    // The runtime member is already built when this body runs, so objects can be instantiated
    // here. The registry receives the dialog templates and icons before the manager is asked for,
    // and Result() takes the outcome of loading before the first frame runs.
    AnimationManagerTest() {
        engine::Screen::SetResolution(540, 1200);
        LoadedGameObject* registry = LoadedGameObject::Instance();
        registry->modalCollection = GameObject::Instantiate(ModalCollection::Template())->GetComponent<ModalCollection>();
        registry->icons = GameObject::Instantiate(Icons::Template())->GetComponent<Icons>();
        manager = AnimationManager::Instance();
        manager->OnLoaded().Result();
        runtime.Loop().RunFrame();
    }

    MilestoneModal& Single() { return *manager->GetMilestoneModal(); }
    MilestoneCollectionModal& Collection() { return *manager->GetMilestoneCollectionModal(); }
    static bool Registered(const ModalControl& modal) { return ModalHandler::Instance()->IsRegistered(&modal); }
    static std::string Shown(TextControl* control) {
        auto* text = control ? control->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    // Drawn on screen: active under an enabled canvas, visible and with a rectangle.
    static bool Drawn(const engine::Graphic* graphic) {
        // The null check comes first because the later conditions dereference the graphic. Being
        // active is not enough: a fully transparent graphic, or one with a rectangle of zero
        // width, counts as not drawn.
        return graphic && graphic->isActiveAndEnabled() && engine::Canvas::Of(graphic->gameObject()) &&
               graphic->DrawnColor().a > 0 && graphic->rectTransform().rect().width > 0;
    }
    void Advance(double seconds) { runtime.Loop().Advance(seconds); }

    engine::Runtime runtime;
    AnimationManager* manager = nullptr;
};

TEST_F(AnimationManagerTest, ABannerShowsItsTextForItsTimeAndIsThenGone) {
    // The first banner runs from 0 to 1.5 s and the second from 0.5 to 2.0 s. The checks fall at
    // 0.6 s with both shown, at 1.6 s with only the second left, and at 2.1 s with none.
    manager->ShowInfoBanner("Not enough bottle caps!", 1.5f);
    Advance(0.5);
    // A second, separate banner while the first still shows.
    InfoBanners::Show("Boosted permanently", 1.5);
    Advance(0.1);
    std::vector<InfoBanner*> banners = manager->GetInfoBanners();
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[0]->infoTextRaw, "Not enough bottle caps!");
    EXPECT_EQ(Shown(banners[0]->infoText.get()), "Not enough bottle caps!");
    EXPECT_EQ(Shown(banners[1]->infoText.get()), "Boosted permanently");
    auto* text = banners[0]->infoText->gameObject().GetComponent<engine::Text>();
    EXPECT_TRUE(Drawn(text));
    EXPECT_EQ(engine::Canvas::Of(text->gameObject())->EffectiveSortingOrder(), InfoBanner::SORTING_ORDER);
    EXPECT_FALSE(text->raycastTarget);
    // A weak reference is needed because the raw pointers in the vector dangle once the banner is
    // destroyed; this one turns false instead.
    engine::WeakRef<InfoBanner> first = banners[0];

    Advance(1.0);
    EXPECT_FALSE(first) << "the first banner's object is gone";
    ASSERT_EQ(manager->GetInfoBanners().size(), 1u);
    EXPECT_EQ(manager->ShownInfoBanners(), std::vector<std::string>{"Boosted permanently"});
    Advance(0.5);
    EXPECT_TRUE(manager->GetInfoBanners().empty());
    EXPECT_TRUE(manager->ShownInfoBanners().empty());
}

TEST_F(AnimationManagerTest, ASinglePopUpClosesAfterItsSecondsOrAtOnceForZero) {
    // With 2 seconds asked for, the pop-up is checked at 0.5 s and 1.5 s while open and at 2.1 s
    // when closed.
    manager->InitializeAndShowMileStoneModal("Congrats!", "Boosted for +2h",
                                             LoadedGameObject::Instance()->icons->rocketIcon, 2);
    Advance(0.5);
    EXPECT_TRUE(Single().IsOpen());
    EXPECT_TRUE(Registered(Single()));
    EXPECT_TRUE(ModalHandler::Instance()->IsAnyModalActive());
    EXPECT_EQ(Shown(Single().bannerText.get()), "Congrats!");
    EXPECT_EQ(Shown(Single().valueText.get()), "Boosted for +2h");
    EXPECT_EQ(Single().mainIcon->sprite, LoadedGameObject::Instance()->icons->rocketIcon);
    EXPECT_TRUE(Drawn(Single().mainIcon.get()));
    Advance(1.0);
    EXPECT_TRUE(Single().IsOpen());
    Advance(0.6);
    EXPECT_FALSE(Single().IsOpen());
    EXPECT_FALSE(Registered(Single()));
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    // IsOpen() already reports closed, but the picture may remain while the closing animation
    // plays, so drawing is checked only after another half second.
    Advance(0.5);
    EXPECT_FALSE(Drawn(Single().mainIcon.get()));

    // Zero seconds closes the pop-up before the call returns: no time is advanced between the call
    // and the checks. A null icon is accepted as well.
    manager->InitializeAndShowMileStoneModal("Congrats!", "0", nullptr, 0);
    EXPECT_FALSE(Single().IsOpen());
    EXPECT_FALSE(Registered(Single()));
}

TEST_F(AnimationManagerTest, TheXButtonClosesThePopUpEarlyAndEndsItsCountdown) {
    // The first countdown would end at 3.0 s, but the X is clicked at 0.5 s. The second opening
    // comes at 1.5 s and ends at 4.5 s, so being open at 4.0 s proves the old countdown is gone,
    // and the last check is at 5.0 s.
    manager->InitializeAndShowMileStoneModal("Congrats!", "+3", nullptr, 3);
    Advance(0.5);
    Single().closeButton->button->Click();
    EXPECT_FALSE(Single().IsOpen());
    EXPECT_FALSE(Registered(Single()));
    // Opened again for 3 s a second later: the first countdown, ended by the X, does not cut it short.
    Advance(1.0);
    manager->InitializeAndShowMileStoneModal("Congrats!", "+4", nullptr, 3);
    Advance(2.5);
    EXPECT_TRUE(Single().IsOpen());
    EXPECT_EQ(Shown(Single().valueText.get()), "+4");
    Advance(1.0);
    EXPECT_FALSE(Single().IsOpen());
}

TEST_F(AnimationManagerTest, ASecondCallWhileShownRefillsThePopUpAndTheEarlierCountdownStillCloses) {
    // The first countdown ends at 3.0 s, while the second, started at 2.0 s, would end at 5.0 s.
    // At 3.5 s the pop-up is closed, so refilling an open pop-up does not extend its time.
    // Contrast this with closing by the X, which does end the countdown.
    manager->InitializeAndShowMileStoneModal("Congrats!", "first", nullptr, 3);
    Advance(2.0);
    manager->InitializeAndShowMileStoneModal("Congrats!", "second", nullptr, 3);
    EXPECT_EQ(Shown(Single().valueText.get()), "second");
    EXPECT_TRUE(Single().IsOpen());
    Advance(1.5);
    EXPECT_FALSE(Single().IsOpen());
    EXPECT_FALSE(Registered(Single()));
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
}

TEST_F(AnimationManagerTest, TheCollectionPlacesItsRewardsAtWholeDegreeStepsOnTheCircle) {
    // Reward k of n is expected at (k + 1) times the step, where the step is 360 / n cut to a
    // whole number. For n = 7 the step is 51, so the last reward stands at 357 degrees and not at
    // 360. A single reward sits on the origin instead of the circle.
    struct Case {
        size_t n;
        std::vector<float> degrees;  // empty: on the origin
    };
    // The order of the sizes matters: going 1, 3, 2, 7 makes the same collection grow, shrink and
    // grow again, so positions left over from an earlier call would be noticed.
    const std::vector<Case> cases = {
        {1, {}}, {3, {120, 240, 360}}, {2, {180, 360}}, {7, {51, 102, 153, 204, 255, 306, 357}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<std::string> texts;
        std::vector<engine::SpritePtr> icons;
        // Each reward gets its own text and icon, so a swapped or repeated reward fails the
        // comparisons below.
        for (size_t k = 0; k < c.n; ++k) {
            texts.push_back("+" + std::to_string(k));
            icons.push_back(engine::Sprites::Load("Icons/reward_" + std::to_string(k)));
        }
        manager->InitializeAndShowMileStoneModal("Congrats", texts, icons, 4);
        std::vector<MilestoneCollectionSingle*> rewards = Collection().GetMilestoneCollection();
        ASSERT_EQ(rewards.size(), c.n);
        for (size_t k = 0; k < c.n; ++k) {
            const engine::Vector2 at = engine::RectTransform::Of(rewards[k]->gameObject()).anchoredPosition();
            if (c.degrees.empty()) {
                EXPECT_NEAR(at.x, 0, 1e-3);
                EXPECT_NEAR(at.y, 0, 1e-3);
            } else {
                const double radians = c.degrees[k] * 3.14159265358979 / 180.0;
                // Zero degrees points along positive y, and growing angles turn towards negative
                // x, on a radius of 185. For n = 3 the first reward, at 120 degrees, is expected
                // near (-160.2, -92.5). The tolerance absorbs float rounding.
                EXPECT_NEAR(at.x, -185 * std::sin(radians), 1e-2) << k;
                EXPECT_NEAR(at.y, 185 * std::cos(radians), 1e-2) << k;
            }
            EXPECT_EQ(Shown(rewards[k]->valueText.get()), texts[k]);
            EXPECT_EQ(rewards[k]->GetMilestoneIcon()->sprite, icons[k]);
            EXPECT_TRUE(rewards[k]->gameObject().activeInHierarchy());
            EXPECT_EQ(rewards[k]->gameObject().Parent(), Collection().GetCollectionOriginTransform());
        }
        EXPECT_EQ(Shown(Collection().bannerText.get()), "Congrats");
        EXPECT_TRUE(Collection().IsOpen());
        // Waits past the 4 seconds so that the next size starts from a closed collection.
        Advance(4.5);
        EXPECT_FALSE(Collection().IsOpen());
    }
}

TEST_F(AnimationManagerTest, TheCollectionClonesAndRemovesRewardsToMatchTheTexts) {
    // Shows n equal rewards and returns how many the collection then holds. Only 0.1 s passes per
    // call while the pop-up lasts 4 s, so the later calls resize a collection that is still open.
    auto show = [this](size_t n) {
        std::vector<std::string> texts(n, "+1");
        std::vector<engine::SpritePtr> icons(n, engine::Sprites::Load("Icons/cash_icon"));
        manager->InitializeAndShowMileStoneModal("Congrats", texts, icons, 4);
        Advance(0.1);
        return Collection().GetMilestoneCollection().size();
    };
    EXPECT_EQ(show(2), 2u);
    EXPECT_EQ(show(5), 5u);
    MilestoneCollectionSingle* first = Collection().GetMilestoneCollection().front();
    EXPECT_EQ(show(1), 1u);
    // Going from five rewards to one keeps the first object itself and does not build a new one.
    // The child count then shows that the surplus has also left the scene hierarchy, not just the
    // list.
    EXPECT_EQ(Collection().GetMilestoneCollection().front(), first);
    EXPECT_EQ(Collection().GetCollectionOriginTransform()->ChildCount(), 1u);
}

TEST_F(AnimationManagerTest, ACollectionThatCannotBeArrangedIsLoggedAndNotShown) {
    engine::LogCapture log;
    using Texts = std::vector<std::string>;
    // Two texts with one icon cannot be paired, so the call ends in a log entry and the collection
    // stays closed. No exception may reach the caller, or the test would stop here.
    manager->InitializeAndShowMileStoneModal("Congrats", Texts{"+1", "+2"}, {engine::Sprites::Load("Icons/cash_icon")}, 4);
    EXPECT_TRUE(log.Contains("Error when initializing MilestoneModal Collection"));
    EXPECT_FALSE(Collection().IsOpen());
    // No rewards at all: nothing shown, and the template's reward stays for later calls.
    manager->InitializeAndShowMileStoneModal("Congrats", Texts{}, {}, 4);
    EXPECT_FALSE(Collection().IsOpen());
    EXPECT_FALSE(Registered(Collection()));
    ASSERT_EQ(Collection().GetMilestoneCollection().size(), 1u);
    manager->InitializeAndShowMileStoneModal("Congrats", Texts{"+1"}, {engine::Sprites::Load("Icons/cash_icon")}, 4);
    EXPECT_TRUE(Collection().IsOpen());
}

TEST_F(AnimationManagerTest, TheLogicAsksForPopUpsByIconAndGetsTheCataloguesPicture) {
    // The logic names icons by id and never touches a sprite. Comparing with the registry's own
    // sprite shows that the id was resolved through the icon catalogue.
    MilestonePopups::Show("Congratulations", "200", IconTypes::IconId::BottleCaps, 2);
    EXPECT_TRUE(Single().IsOpen());
    EXPECT_EQ(Shown(Single().valueText.get()), "200");
    EXPECT_EQ(Single().mainIcon->sprite, LoadedGameObject::Instance()->icons->bottleCapsIcon);
    Advance(2.5);
    EXPECT_FALSE(Single().IsOpen());

    MilestonePopups::ShowCollection("Congrats", {"+5", "1k"}, {IconTypes::IconId::Chips, IconTypes::IconId::Cash}, 4);
    ASSERT_EQ(Collection().GetMilestoneCollection().size(), 2u);
    // Index 1 is checked because it also proves the order is kept: the second id, Cash, must
    // belong to the second reward.
    EXPECT_EQ(Collection().GetMilestoneCollection()[1]->GetMilestoneIcon()->sprite,
              LoadedGameObject::Instance()->icons->cashIcon);
}

TEST_F(AnimationManagerTest, APointerPerStepAndIndexShownAboveItsPointUntilHidden) {
    // Step name and index together form the key. These three calls use two keys: index 0 is shown
    // twice, where the later position (1.5, 3.0) must win, and index 1 comes in through the
    // logic's entry point.
    manager->ShowPointer(1.0f, 2.0f, 7.0f, "PumpClick", 0);
    manager->ShowPointer(1.5f, 3.0f, 0.0f, "PumpClick", 0);
    OnboardingPointers::Show(4.0f, 4.0f, 0.0f, "PumpClick", 1);
    Pointer* pointer = manager->GetPointer("PumpClick", 0);
    ASSERT_NE(pointer, nullptr);
    std::vector<Pointer*> all;
    // Counts the pointers present in the scene. GetPointer() could not reveal a replaced pointer
    // that was left behind, since it finds only the current one for a key.
    for (auto& root : runtime.Scenes().ActiveScene().Roots()) root->GetComponentsInChildren(all);
    EXPECT_EQ(all.size(), 2u) << "showing a key again replaces its pointer";
    EXPECT_TRUE(pointer->IsShown());
    const engine::Vector3 at = pointer->transform().Position();
    EXPECT_FLOAT_EQ(at.x, 1.5f);
    // The pointer stands POINTER_LIFT above the requested y, and its depth is the constant
    // POINTER_Z.
    EXPECT_FLOAT_EQ(at.y, 3.0f + AnimationManager::POINTER_LIFT);
    EXPECT_FLOAT_EQ(at.z, AnimationManager::POINTER_Z);
    EXPECT_EQ(pointer->pointerImage->sprite->resourcePath, "Icons/pointer");
    EXPECT_TRUE(Drawn(pointer->pointerImage.get()));
    EXPECT_FALSE(pointer->pointerImage->raycastTarget) << "a tap reaches what it points at";
    EXPECT_FALSE(pointer->pointerSteps->gameObject().activeSelf());

    engine::WeakRef<Pointer> shown = pointer;
    manager->HidePointer("PumpClick", 0);
    // Hiding an index that was never shown must do nothing; in particular it must not take index 1
    // away, which is checked at the end.
    manager->HidePointer("PumpClick", 5);
    EXPECT_FALSE(shown);
    EXPECT_EQ(manager->GetPointer("PumpClick", 0), nullptr);
    EXPECT_NE(manager->GetPointer("PumpClick", 1), nullptr);
}

TEST_F(AnimationManagerTest, TheLoadingOverlayOpensAndClosesAtOnceWithoutCountingAsADialog) {
    LoadingModal* loading = manager->GetLoadingModal();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->IsShown());
    // The returned task is already complete, so a caller that waits on it is not held up by an
    // animation. The overlay's visibility is checked after a little time has passed.
    EXPECT_TRUE(manager->ShowLoadingModal().IsCompleted());
    Advance(0.1);
    EXPECT_TRUE(loading->IsShown());
    // The overlay stays out of ModalHandler, so code that asks whether a dialog is open gets no
    // for an answer while the game is loading.
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
    EXPECT_TRUE(manager->HideLoadingModal().IsCompleted());
    Advance(0.5);
    EXPECT_FALSE(loading->IsShown());
    EXPECT_FALSE(ModalHandler::Instance()->IsAnyModalActive());
}

// The logic may raise them before any view exists, as during start-up.
TEST(AnimationManagerStartTest, BannersAndPointersAskedForBeforeTheManagerAreDrawnWhenItComes) {
    // A bare runtime replaces the fixture, whose constructor would already create the manager.
    // Both requests must come before AnimationManager::Instance() here, or the test would no
    // longer cover requests that have to be kept until a view exists.
    engine::Runtime fresh;
    InfoBanners::Show("Savegame uploaded. Thanks for helping us!", 3);
    OnboardingPointers::Show(0, 0, 0, "PumpClick", 0);
    AnimationManager* late = AnimationManager::Instance();
    fresh.Loop().RunFrame();
    ASSERT_EQ(late->GetInfoBanners().size(), 1u);
    EXPECT_EQ(late->GetInfoBanners()[0]->infoTextRaw, "Savegame uploaded. Thanks for helping us!");
    EXPECT_NE(late->GetPointer("PumpClick", 0), nullptr);
}

}  // namespace
}  // namespace game
