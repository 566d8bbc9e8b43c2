#pragma once

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"
#include "core/values/PcIdCore.h"

namespace game {

class GenericProductionChain;
class PrestigeModal;

// The prestige dialog's presenter: one dialog, created at start-up and bound to the chain it is
// opened for until it closes.
class PrestigeModalHandler : public Singleton<PrestigeModalHandler> {
public:
    // Complete when returned; creates and labels the dialog.
    engine::Task<void> OnLoaded();
    // The world map's prestige button of a land.
    void OpenPrestigeModal(const PcId& pcId);
    void onModalIsClosed(ModalControl::CloseType closeType);
    void onModalIsClosed();

    PrestigeModal* GetModal() const;

    engine::WeakRef<PrestigeModal> prestigeModal;
    // The chain whose dialog was opened last.
    PcId pcId;

private:
    void handleSubscriptions();
    // The upgrade button: pays the price from the chain's world and runs the prestige.
    void onUpgradeClick();
    // The chain of pcId, looked up anew: a prestige replaces the chain object.
    GenericProductionChain* Chain() const;

    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
