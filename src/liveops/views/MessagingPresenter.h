#pragma once

#include <map>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"

namespace game {

class InGameMessage;
class MessagingHandler;
class MessagingModalControl;

// The in-game messages' dialogs: each message gets its own copy of the scene's template the first
// time it asks; the main button acts by the message's type, and however the dialog closes the message
// is done.
class MessagingPresenter : public Singleton<MessagingPresenter> {
public:
    void OnLoaded(MessagingHandler& handler);

    // The message's dialog; null before it first opened.
    MessagingModalControl* GetModal(const InGameMessage* message) const;

private:
    void Open(InGameMessage& message);
    void Close(const InGameMessage& message);

    std::map<const InGameMessage*, engine::WeakRef<MessagingModalControl>> dialogs;
    engine::rx::Subscriptions bindings;
    std::map<const InGameMessage*, engine::rx::Subscriptions> dialogSubscriptions;
};

}  // namespace game
