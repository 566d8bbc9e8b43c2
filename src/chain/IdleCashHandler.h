#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "chain/IdleCashTypes.h"
#include "chain/actions/CollectIdleCashAction.h"
#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "core/values/PcIdCore.h"

namespace game {

class VIPManager;

// The rules of the collect-idle-cash dialog: what it offers for a chain, how the ad button should
// look while the ads load, and which collect mode each way of leaving it means. The first mode of
// each opening goes to the chain. Its presenter (a view) shows the dialog and reports the choices.
class IdleCashHandler : public Singleton<IdleCashHandler>, public IdleCashTypes {
public:
    static constexpr int64_t BOTTLECAPS_PRICE = CollectIdleCashAction::BOTTLECAPS_PRICE;
    static constexpr float AD_FACTOR = 2.0f;
    static constexpr float BOTTLECAPS_FACTOR = 3.0f;
    // The ad button's first look waits this long for the ad networks, then once more the second.
    static constexpr double AD_LOADING_FIRST_WAIT_SECONDS = 2.0;
    static constexpr double AD_LOADING_SECOND_WAIT_SECONDS = 30.0;
    // The counting cash text rises in this many steps, one every millisecond.
    static constexpr int32_t ROLLING_STEPS = 40;
    static constexpr double ROLLING_STEP_SECONDS = 0.001;

    // What one opening of the dialog shows.
    struct Offer {
        PcId pcId;
        GigaNumber cash;
        int64_t idleSeconds = 0;
        // A permanent entitlement doubles the collect without an ad.
        bool entitled = false;
        bool permanentVip = false;
    };

    // Takes the entitlements from the root.
    void OnLoaded();

    // Asks the presenter to open the dialog for the chain; it leaves an open dialog as it is.
    void OpenCollectIdleCashModal(const PcId& pcId);
    // The presenter opens the dialog: binds the opening's collect to the chain and starts the ad
    // button's looks. Nothing (logged) when the chain is missing.
    std::optional<Offer> BeginOpening(const PcId& pcId);

    // The player's choices in the dialog. The bottle caps are paid here; false when the wallet
    // refused them, and the dialog stays open.
    void CollectWithAd();
    bool CollectWithBottlecaps();
    // Every other way out of the dialog: emits Default.
    void onCollectModalIsClosed();

    void handleAdLoading();
    void setIsAdAvailable(bool isAvailable);
    void switchCollectButtonFunction(MainButtonFunction fn);

    bool IsAdAvailable() const { return isAdAvailable; }

    PcId pcId;
    // Every way of leaving the dialog emits here; each opening collects the first only.
    engine::rx::Subject<CollectMode> triggerCollect;
    // The dialog should open for that chain.
    engine::rx::Subject<PcId> openRequested;
    // The ad button's look; None until the first opening decides one.
    engine::rx::BehaviorSubject<MainButtonFunction> buttonFunction{MainButtonFunction::None};
    VIPManager* vipManager = nullptr;

private:
    bool hasIdleCashEntitlement() const;

    bool isAdAvailable = false;
    // The dialog's waits run on after it closes, but not after the handler goes.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
    // Ends what an opening bound when the dialog is left.
    engine::rx::Subject<bool> openingEnded;
    engine::rx::Subscriptions openingSubscriptions;
};

}  // namespace game
