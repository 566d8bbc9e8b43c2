/*
 * Turns a request for confirmation into one opened dialog and one callback to the requester. A
 * request stores its listener, then prepareAndOpen dresses the shared dialog for the context and
 * hands it to ModalHandler; a click on either button ends in answer, which closes the dialog and
 * calls the listener. OnLoaded has to run first, as it creates the dialog and subscribes to the
 * supervisors' sale questions. Since dialog and listener fields are shared by all requests, a new
 * request replaces the one before it, and every visual change made for one context must be undone
 * for the next.
 */
#include "ui/views/dialogs/ConfirmationDialogueManager.h"

#include "supervisors/SupervisorEnvironment.h"

#include "ads/AdManager.h"
#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "economy/shop/VIPManager.h"
#include "engine/Log.h"
#include "liveops/offers/IAPManager.h"
#include "ui/views/dialogs/ConfirmationDialogueModal.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

namespace {

// Points at string literals, so copies are cheap and stay valid. Question and button texts serve
// as keys for the Translator.
struct ContextTexts {
    const char* headline;
    const char* question;
    const char* confirm;
    const char* dismiss;
};

// Gives the English texts of a context. A value outside the enum yields nullopt, and the dialog
// then keeps an empty headline and question with the plain Yes and No.
std::optional<ContextTexts> TextsOf(ConfirmationDialogueManager::ConfirmationContext context) {
    using C = ConfirmationDialogueManager::ConfirmationContext;
    switch (context) {
        case C::UpgradePrestige:
            return ContextTexts{
                "Upgrade Prestige",
                "Do you want to restart the current land with a higher income factor? You will keep "
                "your money, bottle caps and other lands ;)",
                "Yes", "No"};
        case C::DeleteSavegame:
            return ContextTexts{"Reset Game", "Are you sure to reset the game? \n This cannot be undone.",
                                "Yes", "No"};
        case C::SellManager:
            return ContextTexts{"Sell Manager", "Are you sure to sell the manager?", "Sell for double price",
                                "Sell"};
    }
    return std::nullopt;
}

// Counts as false while the game state, its VIP manager or the property does not exist yet.
bool HasPermanentVip() {
    GameState* root = GameState::InstanceIfExists();
    return root && root->VipManager && root->VipManager->hasPermanentVIP &&
           root->VipManager->hasPermanentVIP->Value();
}

}  // namespace

ConfirmationDialogueManager::ConfirmationDialogueManager() {
    ServiceCalls::Record("new ConfirmationDialogueManager");
}

ConfirmationDialogueManager::~ConfirmationDialogueManager() = default;

ConfirmationDialogueModal* ConfirmationDialogueManager::GetModal() const {
    return confirmationDialogueModal.get();
}

// Each missing link from registry to collection to template ends in the same logged error. In that
// case the sale questions are not subscribed either, and later requests find no dialog.
void ConfirmationDialogueManager::OnLoaded() {
    ServiceCalls::Record("ConfirmationDialogueManager.OnLoaded");
    LoadedGameObject* registry = LoadedGameObject::Instance();
    ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
    ModalControl* dialogTemplate = collection ? collection->confirmationDialogueModal.get() : nullptr;
    if (!dialogTemplate) {
        engine::Log::Error("[ConfirmationDialogueManager] no confirmation dialog template");
        return;
    }
    confirmationDialogueModal = dynamic_cast<ConfirmationDialogueModal*>(dialogTemplate->NewInstance());
    // The supervisor sale asks its question through the supervisors' environment.
    saleQuestions.Clear();
    // Cleared just before, so a second OnLoaded does not ask each sale question twice.
    saleQuestions.Add(GameSupervisorEnvironment::SaleQuestions().Subscribe(
        [this](const SupervisorEnvironment::SaleQuestion& question) {
            // Copied because the question is only a reference for the length of this call, while
            // the user answers later.
            auto answer = question.answer;
            RequestUserConfirmation(
                ConfirmationContext::SellManager,
                [answer](bool confirmed, const std::any&) {
                    if (answer) answer(confirmed);
                },
                {}, Kwargs{{"salesPrice", question.salesPrice}, {"multiplicator", GigaNumber(question.multiplicator)}});
        }));
}

// Exactly one of the two listener fields is set per request; the other is emptied so that an
// unanswered earlier request cannot be called with this answer.
void ConfirmationDialogueManager::RequestUserConfirmation(ConfirmationContext context,
                                                          ResponseEvent listener) {
    confirmationListener = std::move(listener);
    confirmationListenerWithObject = nullptr;
    relatedObject.reset();
    prepareAndOpen(context, std::nullopt);
}

// The object is kept untouched and handed back to the listener together with the answer. Only the
// SellManager context reads kwargs.
void ConfirmationDialogueManager::RequestUserConfirmation(ConfirmationContext context,
                                                          ResponseEventWithObject listener, std::any object,
                                                          const std::optional<Kwargs>& kwargs) {
    confirmationListenerWithObject = std::move(listener);
    confirmationListener = nullptr;
    relatedObject = std::move(object);
    prepareAndOpen(context, kwargs);
}

// Forgets the listeners without calling them; the related object stays until the next request
// replaces it.
void ConfirmationDialogueManager::OnRemoveModalSubscribtion() {
    confirmationListener = nullptr;
    confirmationListenerWithObject = nullptr;
}

void ConfirmationDialogueManager::OnModalIsClosed(ModalControl::CloseType /*closeType*/) {
    if (ConfirmationDialogueModal* modal = confirmationDialogueModal.get()) modal->Close();
}

// Resets the reused dialog to neutral, applies the context's texts, then the extras of a sale, and
// opens it last. Without a dialog the request ends in a log entry and the listener is not called.
void ConfirmationDialogueManager::prepareAndOpen(ConfirmationContext context,
                                                 const std::optional<Kwargs>& kwargs) {
    ConfirmationDialogueModal* modal = confirmationDialogueModal.get();
    if (!modal) {
        engine::Log::Error(
            "[ConfirmationDialogueManager] a confirmation was requested before the dialog exists");
        return;
    }
    // The previous request's subscriptions end here, also if its dialog never closed.
    requestSubscriptions.Clear();
    // Taken once and shared by the subscriptions below, so they end when this dialog closes.
    const engine::rx::Observable<ModalControl::CloseType> closed = modal->CloseAsObservable();
    Translator& tr = Translator::Instance();
    using Type = GenericButton::ButtonType;
    using Highlight = GenericButton::HighlightType;
    TemplateButton* confirm = modal->GetConfirmationTemplateButton();
    TemplateButton* dismiss = modal->GetDismissTemplateButton();
    // Fallback texts, overwritten below when the context is known.
    std::string confirmText = tr.T("Yes");
    std::string dismissText = tr.T("No");
    if (confirm) {
        confirm->SetButtonType(Type::ConfirmationButton);
        confirm->SetHighlightAnimation(Highlight::NO_HIGHLIGHT);
    }
    if (dismiss) {
        dismiss->SetButtonType(Type::DismissButton);
        dismiss->SetHighlightAnimation(Highlight::NO_HIGHLIGHT);
        // A sale under permanent VIP hides this button, so it has to come back for the next
        // request.
        dismiss->SetActive(true);
    }

    std::string headline;
    std::string question;
    if (const std::optional<ContextTexts> texts = TextsOf(context)) {
        headline = texts->headline;
        question = tr.T(texts->question);
        confirmText = tr.T(texts->confirm);
        dismissText = tr.T(texts->dismiss);
        // Puts the check icon back after a sale has shown the ad or VIP icon; a sale picks its own
        // icon below.
        if (context != ConfirmationContext::SellManager && modal->confirmationButton) {
            modal->confirmationButton->SetIcon(modal->checkIcon);
        }
    }

    if (context == ConfirmationContext::SellManager) {
        // Both values are needed to show prices; otherwise the general sale texts stay. The sales
        // price is already the multiplied one: with 200 and a multiplicator of 2, confirm offers
        // 200 and dismiss 200 / 2 = 100.
        if (kwargs && kwargs->count("salesPrice") && kwargs->count("multiplicator")) {
            try {
                const GigaNumber& salesPrice = kwargs->at("salesPrice");
                confirmText = tr.T("Sell for") + " " + salesPrice.ToString();
                dismissText = tr.T("Sell for") + " " + (salesPrice / kwargs->at("multiplicator")).ToString();
            } catch (const std::exception&) {
                engine::Log::Error("ERROR: MANAGER SALES PRICE HAS WRONG TYPE");
            }
        }
        if (confirm) {
            confirm->SetButtonType(Type::ConfirmationSellManagerForDoublePrice);
            confirm->SetHighlightAnimation(Highlight::SWIPE_AND_JUMP);
        }
        if (dismiss) dismiss->SetButtonType(Type::ConfirmationSellManagerForNormalPrice);
        // Permanent VIP leaves only the higher price to choose and needs no ad, so the ad
        // subscription is skipped.
        if (HasPermanentVip()) {
            if (dismiss) dismiss->SetActive(false);
            Icons* icons = LoadedGameObject::Instance() ? LoadedGameObject::Instance()->icons.get() : nullptr;
            if (icons && modal->confirmationButton) {
                auto vip = icons->vipIconsDict.find(IAPManager::VipPackage::PermanentVip);
                if (vip != icons->vipIconsDict.end()) modal->confirmationButton->SetIcon(vip->second);
            }
        } else {
            if (modal->confirmationButton) modal->confirmationButton->SetIcon(modal->adIcon);
            GameState* root = GameState::InstanceIfExists();
            if (confirm && root && root->AdManager) {
                // Bound to this one showing: it ends when the dialog closes, or at the Clear of
                // the next request if the dialog never did.
                requestSubscriptions.Add(root->AdManager->AdAvailableChangeAsObservable(true)
                                             .TakeUntil(closed)
                                             .Subscribe([confirm](const bool& available) {
                                                 confirm->SetButtonInteractable(available);
                                             }));
            }
        }
    }

    modal->SetHeadline(headline);
    modal->SetConfirmationText(question);
    modal->SetConfirmationButtonText(confirmText);
    modal->SetDismissButtonText(dismissText);

    // The first callback connects the buttons, the second passes on the close type. Clicks are
    // subscribed anew per request, because TakeUntil ended the earlier subscriptions.
    ModalHandler::Instance()->OpenModal(
        modal,
        [this, confirm, dismiss, closed] {
            if (confirm) {
                confirm->SetButtonInteractable(true);
                requestSubscriptions.Add(confirm->ButtonClickAsObservable().TakeUntil(closed).Subscribe(
                    [this](const GenericButton::ButtonType&) { answer(true); }));
            }
            if (dismiss) {
                dismiss->SetButtonInteractable(true);
                requestSubscriptions.Add(dismiss->ButtonClickAsObservable().TakeUntil(closed).Subscribe(
                    [this](const GenericButton::ButtonType&) { answer(false); }));
            }
        },
        [this](ModalControl::CloseType type) { OnModalIsClosed(type); });
}

// Reached from both buttons, with true for confirm and false for dismiss.
void ConfirmationDialogueManager::answer(bool confirmed) {
    // Closed first: the listener finds the dialog gone from the open dialogs.
    if (ConfirmationDialogueModal* modal = confirmationDialogueModal.get()) modal->Close();
    // Moved into locals and the fields emptied before the calls, so a listener may start a new
    // request at once without its fresh listener being wiped or called with this answer.
    ResponseEvent plain = std::move(confirmationListener);
    ResponseEventWithObject withObject = std::move(confirmationListenerWithObject);
    const std::any object = relatedObject;
    OnRemoveModalSubscribtion();
    if (plain) plain(confirmed);
    if (withObject) withObject(confirmed, object);
}

}  // namespace game
