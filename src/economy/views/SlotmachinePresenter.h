#pragma once

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "economy/views/SlotmachineModal.h"

namespace game {

class SlotmachineHandler;

// The slot machine in the window: its dialog, made once at start-up and opened by the beach's
// button; the spin and chip-shop buttons, the chip balance, the result line, the bet slider with
// its flames, and the wheels the machine sets going.
class SlotmachinePresenter : public Singleton<SlotmachinePresenter> {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded(SlotmachineHandler& handler);
    SlotmachineModal* GetModal() const { return modal.get(); }

private:
    void Open();
    // Until the dialog closes.
    void HandleModalOpenSubscriptions();
    void OnClosed();

    engine::WeakRef<SlotmachineModal> modal;
    engine::rx::Subscriptions bindings;
    engine::rx::Subscriptions modalSubscriptions;
};

}  // namespace game
