#pragma once

#include <cstdint>
#include <memory>

#include "chain/IdleCashTypes.h"
#include "core/state/DialogTypes.h"
#include "core/state/Singleton.h"
#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "core/values/PcIdCore.h"

namespace game {

class CollectIdleCashModal;
class VIPManager;

// The collect-idle-cash dialog's presenter: fills and opens the one dialog for a chain, turns every
// way of leaving it into a collect mode and hands the first of each opening to the chain.
class IdleCashHandler : public Singleton<IdleCashHandler>, public IdleCashTypes {
public:
    static constexpr int64_t BOTTLECAPS_PRICE = 300;
    static constexpr float AD_FACTOR = 2.0f;
    static constexpr float BOTTLECAPS_FACTOR = 3.0f;
    // The ad button's first look waits this long for the ad networks, then once more the second.
    static constexpr double AD_LOADING_FIRST_WAIT_SECONDS = 2.0;
    static constexpr double AD_LOADING_SECOND_WAIT_SECONDS = 30.0;
    // The counting cash text rises in this many steps, one every millisecond.
    static constexpr int32_t ROLLING_STEPS = 40;
    static constexpr double ROLLING_STEP_SECONDS = 0.001;

    // Takes the entitlements from the root and creates the dialog from the scene's template.
    void OnLoaded();

    // Fills, wires and opens the dialog for the chain; an open dialog is left as it is.
    void OpenCollectIdleCashModal(const PcId& pcId);

    void handleAdLoading();
    void setIsAdAvailable(bool isAvailable);
    void switchCollectButtonFunction(MainButtonFunction fn);
    // The cash text counts up to the number in fortieths; 0 shows at once.
    void displayRollingIdleCashText(const GigaNumber& number);
    // Closes the dialog view and emits Default.
    void onCollectModalIsClosed(DialogTypes::CloseType closeType);

    CollectIdleCashModal* GetModal() const;
    bool IsAdAvailable() const { return isAdAvailable; }

    engine::WeakRef<CollectIdleCashModal> collectIdleCashModal;
    PcId pcId;
    // Every way of leaving the dialog emits here; each opening collects the first only.
    engine::rx::Subject<CollectMode> triggerCollect;
    VIPManager* vipManager = nullptr;

private:
    // One step of the counting text, while its opening is the latest.
    void rollingStep(GigaNumber shown, GigaNumber step, GigaNumber number, uint64_t rolling);
    bool hasIdleCashEntitlement() const;

    bool isAdAvailable = false;
    uint64_t rollingGeneration = 0;
    // The dialog's waits run on after it closes, but not after the presenter goes.
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
    engine::rx::Subscriptions openingSubscriptions;
};

}  // namespace game
