/*
 * Turns the messaging handler's events into dialogs and notification bar entries. A modal request
 * leads to Open, a close request to Close, and a started message or offer to Follow, which passes
 * changes of its shown flag on to ShowEntry. Dialogs and entries are created on first need and
 * then reused, found through maps keyed by the message's address that hold only weak references to
 * the widgets. Click and dialog callbacks carry a raw message pointer together with a weak
 * lifetime token, and test the token before they touch the message.
 */
#include "liveops/views/MessagingPresenter.h"

#include "ads/AdManager.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "liveops/messaging/InGameMessage.h"
#include "liveops/messaging/InGameMessageIAP.h"
#include "liveops/messaging/MessagingHandler.h"
#include "liveops/views/MessagingModalControl.h"
#include "ui/views/dialogs/ModalCollection.h"
#include "ui/views/dialogs/ModalHandler.h"
#include "ui/views/hud/NotificationBar.h"
#include "ui/views/hud/UIOverlay.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/Icons.h"
#include "ui/views/widgets/TemplateButton.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

void MessagingPresenter::OnLoaded(MessagingHandler& handler) {
    // Drops the bindings of an earlier call, so that loading again does not handle each request
    // twice.
    bindings.Clear();
    handler.modalRequests.Subscribe([this](InGameMessage* m) { if (m) Open(*m); }).AddTo(bindings);
    handler.modalCloses.Subscribe([this](InGameMessage* m) { if (m) Close(*m); }).AddTo(bindings);
    handler.messageStarted.Subscribe([this](GenericInGameMessage* m) { if (m) Follow(*m); }).AddTo(bindings);
    // Those started before this binding.
    for (const auto& message : handler.Messages()) Follow(*message);
    for (const auto& offer : handler.Offers()) Follow(*offer);
}

IconButton* MessagingPresenter::GetEntry(const GenericInGameMessage* message) const {
    auto it = entries.find(message);
    // A known message can still give null here, when the widget behind the weak reference is gone;
    // ShowEntry then makes a new one.
    return it == entries.end() ? nullptr : it->second.get();
}

void MessagingPresenter::Follow(GenericInGameMessage& message) {
    // The presence of a subscription record marks a message as followed. One that is both in the
    // handler's list and announced by messageStarted therefore gets a single subscription.
    if (message.IsRemoved() || entrySubscriptions.count(&message)) return;
    GenericInGameMessage* target = &message;
    message.notificationButtonShown.ChangeAsObservable(true)
        .Subscribe([this, target](const bool& shown) { ShowEntry(*target, shown); })
        .AddTo(entrySubscriptions[&message]);
}

void MessagingPresenter::ShowEntry(GenericInGameMessage& message, bool shown) {
    GameState* root = GameState::InstanceIfExists();
    UIOverlay* overlay = root ? root->uiOverlay.get() : nullptr;
    NotificationBarLogic* logic = overlay ? overlay->GetNotificationBarLogic() : nullptr;
    IconButton* entry = GetEntry(&message);
    if (!shown) {
        TemplateButton* button = entry ? entry->GetTemplateButton() : nullptr;
        // The entry stays in the map with its click handler, ready for the next time it is shown.
        // Without the bar's logic the button is merely switched off.
        if (button && logic) logic->RemoveNotificationButton(*button);
        else if (button) button->SetActive(false);
        return;
    }
    if (!entry) {
        NotificationBar* bar = overlay ? overlay->GetNotificationBar() : nullptr;
        entry = bar ? bar->NewMessageButton() : nullptr;
        TemplateButton* button = entry ? entry->GetTemplateButton() : nullptr;
        // Nothing has been stored at this point, so the next change to shown tries again to create
        // the entry.
        if (!button) {
            engine::Log::Warning("[MessagingHandler] There is no notification bar for the message's button");
            return;
        }
        entries[&message] = entry;
        LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
        Icons* icons = registry ? registry->icons.get() : nullptr;
        // An icon name the catalogue does not know leaves the entry without a picture.
        entry->SetIcon(icons ? icons->LookupIcon(message.IconName()) : nullptr);
        GenericInGameMessage* target = &message;
        std::weak_ptr<bool> alive = message.Lifetime();
        // Subscribed only when the entry is created, not each time it is shown; otherwise a
        // message hidden and shown twice would answer one tap several times.
        button->ButtonClickAsObservable()
            .Subscribe([target, alive](const GenericButton::ButtonType&) {
                // The token must be tested first: once it has expired, target may point to a
                // destroyed message and even IsRemoved could not be called.
                if (!alive.expired() && !target->IsRemoved()) target->OpenMessageModal();
            })
            .AddTo(entrySubscriptions[&message]);
    }
    // Reached by new and reused entries alike.
    if (TemplateButton* button = entry->GetTemplateButton()) {
        if (logic) logic->AddNotificationButton(*button);
        else button->SetActive(true);
    }
}

MessagingModalControl* MessagingPresenter::GetModal(const InGameMessage* message) const {
    auto it = dialogs.find(message);
    return it == dialogs.end() ? nullptr : it->second.get();
}

void MessagingPresenter::Open(InGameMessage& message) {
    LoadedGameObject* registry = LoadedGameObject::IsShuttingDown() ? nullptr : LoadedGameObject::Instance();
    MessagingModalControl* dialog = GetModal(&message);
    if (!dialog) {
        ModalCollection* collection = registry ? registry->modalCollection.get() : nullptr;
        dialog = collection ? collection->Create<MessagingModalControl>(&ModalCollection::messagingModalControl) : nullptr;
        // Remembered even if the checks below fail, so a later request reuses this copy instead of
        // creating another.
        if (dialog) dialogs[&message] = dialog;
    }
    ModalHandler* modals = ModalHandler::IsShuttingDown() ? nullptr : ModalHandler::Instance();
    TextButton* claim = dialog ? dialog->GetClaimButton() : nullptr;
    TemplateButton* button = claim ? claim->GetTemplateButton() : nullptr;
    // All parts are checked before anything is changed, so a failed request neither alters the
    // dialog nor adds a subscription.
    if (!dialog || !modals || !button) {
        engine::Log::Warning("[MessagingHandler] There is no message dialog");
        return;
    }
    const InGameMessage::Content content = message.GetContent();
    dialog->ResetModal();
    // Undoes the state of an earlier opening, in which missing ads may have left the button
    // disabled.
    button->SetButtonInteractable(true);
    button->SetHighlightAnimation(content.claimHighlighted ? GenericButton::HighlightType::SWIPE_AND_JUMP
                                                           : GenericButton::HighlightType::NO_HIGHLIGHT);
    dialog->SetCloseOnBackdropClick(false);
    dialog->ShowCloseButton(content.closeButtonShown);
    Icons* icons = registry ? registry->icons.get() : nullptr;
    dialog->SetMainImage(icons ? icons->LookupIcon(content.mainImage) : nullptr);
    dialog->SetHeadline(content.headline);
    dialog->SetInfoText(content.infoText);
    claim->SetText(content.buttonText);
    // Left out when empty, so the line stays hidden as ResetModal left it.
    if (!content.gainText.empty()) dialog->SetGainText(content.gainText);

    engine::rx::Subscriptions& subscriptions = dialogSubscriptions[&message];
    // Ends the handlers of the previous opening. The dialog and its button are reused, so a
    // leftover handler could make one tap claim twice.
    subscriptions.Clear();
    const auto untilClosed = dialog->CloseAsObservable();
    if (content.followsAdAvailability) {
        GameState* root = GameState::InstanceIfExists();
        if (root && root->AdManager) {
            // Only messages that ask for it tie the button to ads: it can be pressed while one is
            // available, until the dialog closes.
            root->AdManager->AdAvailableChangeAsObservable(true)
                .TakeUntil(untilClosed)
                .Subscribe([button](const bool& available) { button->SetButtonInteractable(available); })
                .AddTo(subscriptions);
        }
    }
    InGameMessage* target = &message;
    std::weak_ptr<bool> alive = message.Alive();
    button->ButtonClickAsObservable()
        .TakeUntil(untilClosed)
        .Subscribe([target, alive](const GenericButton::ButtonType&) {
            if (!alive.expired()) target->OnClaimButton();
        })
        .AddTo(subscriptions);
    // Opened last, once the content and the click handler are in place. The close callback ignores
    // the close type, so every way of closing is reported to the message alike.
    modals->OpenModal(
        dialog, [target, alive] {
            if (!alive.expired()) target->TrackModalOpen();
        },
        [target, alive](ModalControl::CloseType) {
            if (!alive.expired()) target->OnMessageModalIsClosed();
        });
}

void MessagingPresenter::Close(const InGameMessage& message) {
    // Stops the claim and ad handlers before the dialog closes. The callbacks handed to OpenModal
    // are not among these subscriptions and are unaffected.
    dialogSubscriptions.erase(&message);
    MessagingModalControl* dialog = GetModal(&message);
    // The dialog itself stays in the map for the message's next opening.
    if (dialog && dialog->IsOpen()) dialog->Close();
}

}  // namespace game
