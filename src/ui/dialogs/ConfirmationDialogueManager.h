#pragma once

#include "core/state/GameEntity.h"

namespace game {

// The yes/no confirmation service.
// Still lacks ConfirmationContext, the listeners, RequestUserConfirmation and its dialog.
class ConfirmationDialogueManager : public GameEntity {
public:
    ConfirmationDialogueManager();

    // Creates the one confirmation dialog (before any request).
    void OnLoaded();

    void OnRemoveModalSubscribtion() override {}
    void OnModalIsClosed(ModalControl::CloseType /*closeType*/) override {}
};

}  // namespace game
