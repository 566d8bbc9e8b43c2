#pragma once

#include <memory>
#include <string>

#include "core/values/ObservableType.h"
#include "engine/Rx.h"
#include "liveops/messaging/GenericInGameMessageModel.h"

namespace game {

class MessagingHandler;
class SavegameCondition;

// A live message or product offer over its saved record: it waits for the record's savegame
// condition, then shows its notification-bar button and, for a pop-up message, opens its dialog.
// The bar's views draw notificationButtonShown and call OpenMessageModal on a click.
class GenericInGameMessage {
public:
    GenericInGameMessage(MessagingHandler& handler, std::unique_ptr<GenericInGameMessageModel> model);
    virtual ~GenericInGameMessage();
    GenericInGameMessage(const GenericInGameMessage&) = delete;
    GenericInGameMessage& operator=(const GenericInGameMessage&) = delete;

    // Starts the message: only a showable record not yet shown.
    virtual void OnLoaded();
    virtual void CheckIfMessageCanBeShown();
    virtual void OpenMessageModal() {}
    // However the dialog ends: the message is done and its record goes.
    virtual void OnMessageModalIsClosed() = 0;
    // Ends the subscriptions, hides the bar button and removes the record.
    void RemoveMessage();

    GenericInGameMessageModel& Model() const { return *genericMessageModel; }
    bool IsRemoved() const { return removed; }
    bool IsCheckComplete() const { return checkComplete; }
    std::string IconName() const { return genericMessageModel->notificationIconReference.Value(); }
    // Expires with the message: views that outlive it check it before calling back.
    std::weak_ptr<bool> Lifetime() const { return lifetime; }

    // The notification-bar button, while it is shown.
    Bool notificationButtonShown{false};

protected:
    void ShowMessage();
    void ShowMessageIcon();

    MessagingHandler& messagingHandler;
    std::unique_ptr<GenericInGameMessageModel> genericMessageModel;
    std::unique_ptr<SavegameCondition> condition;
    engine::rx::Subject<bool> onCancelSubscriptions;
    engine::rx::Subject<bool> onCheckCompleteSubject;
    engine::rx::Subscriptions subscriptions;
    bool checkComplete = false;
    bool removed = false;

private:
    std::shared_ptr<bool> lifetime = std::make_shared<bool>(true);
};

}  // namespace game
