#pragma once

#include <cstdint>

#include "ads/AdBoostTypes.h"
#include "core/state/Singleton.h"
#include "core/values/EnumNames.h"
#include "core/values/PcIdCore.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"

namespace game {

class BoostModal;
class GenericProductionChain;
class IAPManager;
class VIPManager;

// The income-boost dialog's presenter: one dialog, filled and bound for one chain at each opening;
// the boost itself is the chain's (BoostIncome).
// Still lacks: the snackbar with the permanent packages (handleSnackbar, openBuyPackage).
class AdBoostModalHandler : public Singleton<AdBoostModalHandler> {
public:
    // How the player pays for the boost; the argument of the chain's BoostIncome.
    using BoostMode = AdBoostTypes::BoostMode;

    static constexpr int64_t BOTTLECAPS_PRICE = 300;

    // Takes the store and the entitlements from the game-state root and creates the dialog.
    void OnLoaded();
    // Fills and opens the dialog for that chain; a chain without an income boost asks for the ad
    // at once.
    void OpenAdBoostModal(const PcId& pcId);
    void onModalIsClosed(ModalControl::CloseType closeType);

    BoostModal* GetModal() const;

    engine::WeakRef<BoostModal> adBoostModal;
    // The chain of the latest opening.
    PcId pcId;
    // Ends the buttons' subscriptions; nothing emits it.
    engine::rx::Subject<bool> onResetModal;
    IAPManager* iapManager = nullptr;
    VIPManager* vipManager = nullptr;

private:
    // Looked up anew at each use: a prestige replaces the chain object.
    GenericProductionChain* Chain() const;
    void showLedger();

    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
