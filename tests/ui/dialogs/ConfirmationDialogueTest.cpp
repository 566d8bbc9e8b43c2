/*
 * Opens the shared confirmation dialog through its manager and checks the texts it shows, the
 * types of its two answer buttons and which listener gets the answer. Both fixtures follow the
 * same path: the modal collection is instantiated and stored in LoadedGameObject, the manager
 * loads, and the modal it hands out is kept and reused for each later request. The tests then
 * click buttons and read the modal's state back. The second fixture adds a game-state root,
 * because ad availability and the VIP entitlement change how the sale dialog behaves.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "core/savegame/TestGame.h"
#include "core/state/GameState.h"
#include "economy/shop/VIPManager.h"
#include "engine/Runtime.h"
#include "engine/ui/Text.h"
#include "supervisors/SupervisorEnvironment.h"
#include "ui/views/dialogs/ConfirmationDialogueManager.h"
#include "ui/views/dialogs/ConfirmationDialogueModal.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {
namespace {

using Context = ConfirmationDialogueManager::ConfirmationContext;
using Type = GenericButton::ButtonType;

// runtime is declared before manager, so it is constructed first and destroyed last; the
// constructor body can therefore instantiate objects and run a frame on a live loop. The modal
// pointer is borrowed from the manager, not owned here.
class ConfirmationDialogueTest : public ::testing::Test {
protected:
    ConfirmationDialogueTest() {
        engine::GameObject* modals = engine::GameObject::Instantiate(ModalCollection::Template());
        LoadedGameObject::Instance()->modalCollection = modals->GetComponent<ModalCollection>();
        manager.OnLoaded();
        modal = manager.GetModal();
        runtime.Loop().RunFrame();
    }
    static std::string Shown(TextControl* control) {
        auto* text = dynamic_cast<GenericText*>(control);
        return text && text->TextElement() ? text->TextElement()->text : "<none>";
    }
    std::string Headline() { return Shown(modal->headlineText.get()); }
    std::string Question() { return Shown(modal->confirmationText.get()); }
    std::string ConfirmText() { return modal->confirmationButton->text; }
    std::string DismissText() { return modal->dismissButton->text; }
    TemplateButton* Confirm() { return modal->GetConfirmationTemplateButton(); }
    TemplateButton* Dismiss() { return modal->GetDismissTemplateButton(); }
    // The tests use registration with ModalHandler as their measure of whether the dialog is open.
    bool Registered() { return ModalHandler::Instance()->IsRegistered(modal); }

    engine::Runtime runtime;
    ConfirmationDialogueManager manager;
    ConfirmationDialogueModal* modal = nullptr;
};

TEST_F(ConfirmationDialogueTest, EachContextFillsTheDialogWithItsTexts) {
    ASSERT_NE(modal, nullptr);
    struct Case {
        Context context;
        std::string headline, question, confirm, dismiss;
        Type confirmType;
    };
    // No prices are passed here, so the sale expects its wording without numbers. The value cast
    // from 7 pins the fallback: blank headline and question, but still a usable dialog with "Yes",
    // "No" and the plain confirmation type.
    const std::vector<Case> cases = {
        {Context::DeleteSavegame, "Reset Game", "Are you sure to reset the game? \n This cannot be undone.",
         "Yes", "No", Type::ConfirmationButton},
        {Context::UpgradePrestige, "Upgrade Prestige",
         "Do you want to restart the current land with a higher income factor? You will keep your money, "
         "bottle caps "
         "and other lands ;)",
         "Yes", "No", Type::ConfirmationButton},
        {Context::SellManager, "Sell Manager", "Are you sure to sell the manager?", "Sell for double price",
         "Sell", Type::ConfirmationSellManagerForDoublePrice},
        {static_cast<Context>(7), "", "", "Yes", "No", Type::ConfirmationButton},
    };
    // The cases share one modal, so each also checks that the texts and button type of the case
    // before were replaced. Closing by the X at the end makes the next Registered() check prove a
    // fresh opening.
    for (const Case& c : cases) {
        manager.RequestUserConfirmation(c.context, [](bool) {});
        EXPECT_TRUE(Registered()) << EnumToString(c.context);
        EXPECT_EQ(Headline(), c.headline);
        EXPECT_EQ(Question(), c.question);
        EXPECT_EQ(ConfirmText(), c.confirm);
        EXPECT_EQ(DismissText(), c.dismiss);
        EXPECT_EQ(Confirm()->buttonType, c.confirmType);
        EXPECT_TRUE(Dismiss()->gameObject().activeSelf());
        modal->closeButton->button->Click();
        EXPECT_FALSE(Registered());
    }
}

// The listener notes whether the dialog is still registered at the moment it is called. The
// expected "closed" therefore fixes the order: the dialog leaves ModalHandler first and the answer
// comes after, so a listener may open another dialog without finding this one in the way.
TEST_F(ConfirmationDialogueTest, ASaleShowsItsPricesAndAnswersOnceAfterClosing) {
    std::vector<std::string> answers;
    manager.RequestUserConfirmation(
        Context::SellManager,
        [&](bool confirmed, const std::any& id) {
            answers.push_back(std::string(confirmed ? "sell double " : "sell ") +
                              std::any_cast<std::string>(id) + (Registered() ? " open" : " closed"));
        },
        std::string("manager_7"),
        ConfirmationDialogueManager::Kwargs{{"salesPrice", GigaNumber(2000.0)},
                                            {"multiplicator", GigaNumber(20.0)}});
    // The confirm button shows the given sales price, 2000 as "2k"; the dismiss button shows that
    // price divided by the multiplicator, 2000 / 20 = 100.
    EXPECT_EQ(ConfirmText(), "Sell for 2k");
    EXPECT_EQ(DismissText(), "Sell for 100");
    EXPECT_EQ(Dismiss()->buttonType, Type::ConfirmationSellManagerForNormalPrice);
    // The second click falls on a dialog that has already answered. The answer list must still
    // hold exactly one entry, so a double tap cannot sell twice.
    Confirm()->button->Click();
    Confirm()->button->Click();
    EXPECT_EQ(answers, std::vector<std::string>{"sell double manager_7 closed"});

    // The reset dialog closed by its X button answers nobody; a later sale answers only its own listener.
    int resets = 0;
    manager.RequestUserConfirmation(Context::DeleteSavegame, [&](bool) { ++resets; });
    EXPECT_EQ(ConfirmText(), "Yes");
    modal->closeButton->button->Click();
    // This listener ignores the id on purpose: the id is an empty std::any, and a std::any_cast to
    // std::string would throw on it. Without price arguments the button must return to its general
    // text, not keep "Sell for 2k" from the first sale.
    manager.RequestUserConfirmation(
        Context::SellManager,
        [&](bool confirmed, const std::any&) { answers.push_back(confirmed ? "yes" : "no"); }, std::any(),
        std::nullopt);
    EXPECT_EQ(ConfirmText(), "Sell for double price");
    Dismiss()->button->Click();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(answers.back(), "no");
    EXPECT_FALSE(Registered());
}

// The question is asked through the supervisor's interface, which is given only the price, the
// factor and a listener, yet it must open this fixture's dialog. Each GameSupervisorEnvironment is
// a temporary that is gone before the click, so the pending answer must not depend on it. Dismiss
// yields false and confirm yields true.
TEST_F(ConfirmationDialogueTest, ASupervisorSaleQuestionOpensTheSaleDialogAndCarriesItsAnswer) {
    std::vector<bool> answers;
    GameSupervisorEnvironment().ConfirmSale(GigaNumber(2000.0), 20, [&](bool withAd) { answers.push_back(withAd); });
    EXPECT_TRUE(Registered());
    EXPECT_EQ(ConfirmText(), "Sell for 2k");
    EXPECT_EQ(DismissText(), "Sell for 100");
    Dismiss()->button->Click();
    GameSupervisorEnvironment().ConfirmSale(GigaNumber(2000.0), 20, [&](bool withAd) { answers.push_back(withAd); });
    Confirm()->button->Click();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The same dialog with a game-state root, whose ad mediator and entitlements the sale dialog reads.
class ConfirmationAdTest : public testing::TestGame {
protected:
    // The game is stored before the root is fetched, and the entitlements and the ad manager are
    // in place before any sale is requested. VIP loading has to complete at once, because no frame
    // runs before its result is checked.
    ConfirmationAdTest() {
        Store();
        root = GameState::Instance();
        EXPECT_TRUE(root->VipManager->OnLoaded().IsCompleted());
        root->AdManager = std::make_unique<AdManager>();
        engine::GameObject* modals = engine::GameObject::Instantiate(ModalCollection::Template());
        LoadedGameObject::Instance()->modalCollection = modals->GetComponent<ModalCollection>();
        manager.OnLoaded();
        modal = manager.GetModal();
        runtime->Loop().RunFrame();
    }
    // Requests a sale without prices or an id and with a listener that does nothing, since these
    // tests look at the buttons and not at the answer.
    void Sell() {
        manager.RequestUserConfirmation(
            ConfirmationDialogueManager::ConfirmationContext::SellManager, [](bool, const std::any&) {},
            std::any(), std::nullopt);
    }
    void AdAvailable(bool available) { root->AdManager->SetIsAdMobAdAvailable(available); }
    bool ConfirmInteractable() { return modal->GetConfirmationTemplateButton()->button->interactable; }

    GameState* root = nullptr;
    ConfirmationDialogueManager manager;
    ConfirmationDialogueModal* modal = nullptr;
};

TEST_F(ConfirmationAdTest, TheSaleConfirmButtonFollowsAdAvailabilityUntilTheDialogCloses) {
    ASSERT_NE(modal, nullptr);
    // No ad at the request: the opening still makes the button pressable; later changes set it.
    Sell();
    EXPECT_TRUE(ConfirmInteractable());
    struct Step {
        bool available, interactable;
    };
    // The first step agrees with the state left by the opening; the steps after it switch the
    // button off, on and off again without a new request. Ending on false matters for the check
    // after closing: if the button were still following, the next AdAvailable(true) would make it
    // pressable.
    for (const Step& step : {Step{true, true}, Step{false, false}, Step{true, true}, Step{false, false}}) {
        AdAvailable(step.available);
        EXPECT_EQ(ConfirmInteractable(), step.interactable) << step.available;
    }
    // Closed: availability no longer reaches the button.
    modal->closeButton->button->Click();
    AdAvailable(true);
    EXPECT_FALSE(ConfirmInteractable());

    // The reset dialog and a sale by a permanent VIP do not follow ads at all.
    manager.RequestUserConfirmation(ConfirmationDialogueManager::ConfirmationContext::DeleteSavegame,
                                    [](bool) {});
    AdAvailable(false);
    EXPECT_TRUE(ConfirmInteractable());
    modal->closeButton->button->Click();
    root->VipManager->hasPermanentVIP->SetValue(true);
    Sell();
    AdAvailable(false);
    EXPECT_TRUE(ConfirmInteractable());
    // A permanent VIP gets no dismiss button on a sale, while the first fixture, without the
    // entitlement, expects it to be active in each context.
    EXPECT_FALSE(modal->GetDismissTemplateButton()->gameObject().activeSelf());
}

}  // namespace
}  // namespace game
