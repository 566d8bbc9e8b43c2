#pragma once

#include <map>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class GenericInGameMessage;
class IconButton;
class InGameMessage;
class MessagingHandler;
class MessagingModalControl;

// The in-game messages' dialogs: each message gets its own copy of the scene's template the first
// time it asks; the main button acts by the message's type, and however the dialog closes the message
// is done. Every live message or offer that asks for it also gets its entry in the HUD's notification
// bar, shown while its notificationButtonShown holds; a tap on the entry opens the message.
class MessagingPresenter : public Singleton<MessagingPresenter> {
public:
    void OnLoaded(MessagingHandler& handler);

    // The message's dialog; null before it first opened.
    MessagingModalControl* GetModal(const InGameMessage* message) const;
    // The message's bar entry; null before it was first shown.
    IconButton* GetEntry(const GenericInGameMessage* message) const;

private:
    void Open(InGameMessage& message);
    void Close(const InGameMessage& message);
    void Follow(GenericInGameMessage& message);
    void ShowEntry(GenericInGameMessage& message, bool shown);

    std::map<const InGameMessage*, engine::WeakRef<MessagingModalControl>> dialogs;
    engine::rx::Subscriptions bindings;
    std::map<const InGameMessage*, engine::rx::Subscriptions> dialogSubscriptions;
    std::map<const GenericInGameMessage*, engine::WeakRef<IconButton>> entries;
    std::map<const GenericInGameMessage*, engine::rx::Subscriptions> entrySubscriptions;
};

}  // namespace game
