#pragma once

#include <memory>

#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"
#include "core/values/PcIdCore.h"

namespace game {

class WorldHandler;
class WorldOverviewModalHandler;
class WorldSwitchModal;

// The world map dialog's presenter: the world handler creates its dialog once it has started; each
// opening puts the heads-up display into the world view and binds every land until the map closes.
// Entering a land or buying one switches the visible chain through the world handler.
class WorldModalHandler : public Singleton<WorldModalHandler> {
public:
    // Seconds between opening and the zoom onto the current island.
    static constexpr double ZOOM_DELAY_SECONDS = 0.101;

    WorldModalHandler();
    ~WorldModalHandler() override;

    engine::WeakRef<WorldSwitchModal> worldSwitchModal;
    std::unique_ptr<WorldOverviewModalHandler> worldOverviewModalHandler;

    // Makes the map dialog with a land for every chain of the handler's worlds, and the overview.
    void Create(WorldHandler& worlds);
    // Forgets the world handler (it goes before this service).
    void Release();
    bool IsFor(const WorldHandler& handler) const { return worlds == &handler; }

    engine::Task<void> OpenModal();
    // Both close the world map.
    void CloseWorldModal();
    void CloseModal();
    void onModalIsClosed(ModalControl::CloseType closeType);
    void handleSubscriptions();

    WorldSwitchModal* GetModal() const;
    WorldOverviewModalHandler* GetOverview() const { return worldOverviewModalHandler.get(); }

private:
    void closeProcedure();
    // Closes the map and switches to the chain without blocking the frame.
    engine::Task<void> enterLand(PcId pcId);

    WorldHandler* worlds = nullptr;
    engine::rx::Subscriptions openingSubscriptions;
    // The chains' requests to close the map, while this presenter lives.
    engine::rx::Subscription closeRequests;
    bool closing = false;
};

}  // namespace game
