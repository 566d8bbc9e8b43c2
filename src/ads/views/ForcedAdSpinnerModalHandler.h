#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ads/SpinnerRewards.h"
#include "core/state/Singleton.h"
#include "engine/Rx.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/ModalControl.h"

namespace game {

class BoolFromSavegame;
class ForcedAdSpinnerModal;
class SavegameCondition;

// The forced-ad spinner: once per savegame, as soon as the condition of "FORCED_AD" holds, a dialog
// offers a free spin for one rewarded ad and grants the reward of the colour the wheel stops on.
// Without a readable "FORCED_AD" nothing is set up for the run.
class ForcedAdSpinnerModalHandler : public Singleton<ForcedAdSpinnerModalHandler>, public SpinnerRewards {
public:
    static constexpr const char* modalHeadline =
        "Congrats, you have been selected! \nChance to win a free VIP package (no ads forever)!";
    static constexpr const char* FIRST_TRIGGER_KEY = "force_ad_spinner.first_trigger";
    static constexpr double CLOSE_AFTER_REWARD_SECONDS = 1.0;

    ForcedAdSpinnerModalHandler();
    ~ForcedAdSpinnerModalHandler() override;

    // Reads "FORCED_AD", creates the dialog and arms the trigger; a condition that holds opens the
    // dialog at once.
    void OnLoaded();
    // Also for the test-mode tools; nothing without a dialog.
    void OpenForcedAdSpinnerModal();
    ForcedAdSpinnerModal* GetAdSpinnerModal() const;
    bool IsSetUp() const { return condition != nullptr; }

    std::unique_ptr<BoolFromSavegame> firstTrigger;
    std::string triggerCondition;
    RewardTable rewardsLookupDict;
    engine::WeakRef<ForcedAdSpinnerModal> forcedAdSpinnerModal;
    engine::rx::Subject<bool> userWatchedAd;

private:
    bool fetchSpinnerConfig();
    void ResetWatchAdButton();
    void SetFreeSpinButton();
    void handleModalSubscriptions();
    void spinWithAds(bool adWatched);
    void closeModal();
    void onModalIsClosed(ModalControl::CloseType closeType);
    void OnFirstTrigger();

    std::unique_ptr<SavegameCondition> condition;
    engine::rx::Subscription trigger;
    engine::rx::Subscriptions dialogSubscriptions;
    uint64_t closeTimer = 0;
};

}  // namespace game
