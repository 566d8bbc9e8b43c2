/*
 * Decides when a message becomes visible and takes it away again. OnLoaded leads to
 * CheckIfMessageCanBeShown, which goes straight to ShowMessage or waits for the savegame condition
 * to be solved. checkComplete lets a message be shown once, and removed blocks any showing after
 * RemoveMessage.
 */
#include "liveops/messaging/GenericInGameMessage.h"

#include <exception>

#include "core/savegame/SavegameCondition.h"
#include "engine/Log.h"
#include "liveops/messaging/MessagingHandler.h"

namespace game {

GenericInGameMessage::GenericInGameMessage(MessagingHandler& handler, std::unique_ptr<GenericInGameMessageModel> model)
    : messagingHandler(handler), genericMessageModel(std::move(model)) {}

GenericInGameMessage::~GenericInGameMessage() = default;

void GenericInGameMessage::OnLoaded() {
    if (!genericMessageModel->showableMessage.Value() || genericMessageModel->wasShown.Value()) return;
    CheckIfMessageCanBeShown();
}

void GenericInGameMessage::CheckIfMessageCanBeShown() {
    const std::string text = genericMessageModel->savegameCondition.Value();
    if (text.empty()) {
        ShowMessage();
        return;
    }
    try {
        condition = std::make_unique<SavegameCondition>(text);
        condition->GetIsConditionSolved()
            .ChangeAsObservable(true)
            .TakeUntil(onCancelSubscriptions.AsObservable())
            .TakeUntil(onCheckCompleteSubject.AsObservable())
            .Subscribe([this](const bool& solved) {
                if (solved && !checkComplete) ShowMessage();
            })
            .AddTo(subscriptions);
        // Setting up the subscription may already have reported the condition as solved and shown
        // the message; then there is nothing left to solve.
        if (!checkComplete) condition->SolveCondition();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[MessagingHandler] The condition of a message cannot be read: ") + e.what());
        // An unreadable condition still gives the player the bar button if the record asks for
        // one, but checkComplete stays false and no pop-up opens.
        ShowMessageIcon();
    }
}

void GenericInGameMessage::ShowMessage() {
    if (checkComplete || removed) return;
    // Set before the subject fires, so a nested call returns at the check above. The subject then
    // ends the condition's subscription through its TakeUntil.
    checkComplete = true;
    onCheckCompleteSubject.OnNext(true);
    ShowMessageIcon();
    if (genericMessageModel->popupMessage.Value()) OpenMessageModal();
}

void GenericInGameMessage::ShowMessageIcon() {
    if (removed || !genericMessageModel->showMessageNotificationIcon.Value()) return;
    notificationButtonShown.SetValue(true);
}

void GenericInGameMessage::RemoveMessage() {
    if (removed) return;
    // Set first, so that a call coming back from the observers or the handler below does nothing.
    removed = true;
    onCancelSubscriptions.OnNext(true);
    subscriptions.Clear();
    genericMessageModel->showableMessage.SetValue(false);
    notificationButtonShown.SetValue(false);
    messagingHandler.RemoveMessage(*genericMessageModel);
}

}  // namespace game
