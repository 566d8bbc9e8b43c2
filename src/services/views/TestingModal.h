#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/WeakRef.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/widgets/TextButton.h"
#include "ui/views/widgets/ToggleRow.h"

namespace game {

// The testing tools' dialog: wallet buttons, the slot-machine switch, the prestige factor, the
// support savegame download, the forced-ad spinner and one row per dynamic feature switch. Its
// presenter is TestingPresenter.
class TestingModal : public StandardModal {
public:
    using ToogleClickEvent = std::function<void(bool)>;

    engine::WeakRef<TextButton> forcedAdSpinnerButton;
    engine::WeakRef<TextButton> addBottleCapsButton, removeBottleCapsButton, addCashButton, removeCashButton,
        addChipsButton, removeChipsButton, applyPrestigeButton, savegameStartDownload;
    engine::WeakRef<TextButton> resetBottleCapsButton, resetCashButton, resetChipsButton;
    engine::WeakRef<engine::Toggle> slotmachineToggle;
    engine::WeakRef<engine::InputField> prestigeInput, savegameUrl;
    engine::WeakRef<engine::GameObject> scrollingContainer;
    std::map<FeatureToggles::ToogleName, engine::WeakRef<ToggleRow>> toggles;

    static engine::Prefab Template();

    // One row per dynamic switch, in the map's order, showing its value without raising a change.
    void InitializeFeatureToggles();
    // Calls the slot-machine callbacks with the new state.
    void onSlotmachineToggle(bool isOn);
    // Callbacks are told apart by the handle the subscription returns.
    size_t SubscribeOnSlotmachineToggleButton(ToogleClickEvent callback);
    void UnsubscribeOnSlotmachineToggleButton(size_t handle);

    TextButton* GetForcedAdSpinnerButton() const { return forcedAdSpinnerButton.get(); }
    TextButton* GetAddBottleCapsButton() const { return addBottleCapsButton.get(); }
    TextButton* GetRemoveBottleCapsButton() const { return removeBottleCapsButton.get(); }
    TextButton* GetResetBottleCapsButton() const { return resetBottleCapsButton.get(); }
    TextButton* GetAddCashButton() const { return addCashButton.get(); }
    TextButton* GetRemoveCashButton() const { return removeCashButton.get(); }
    TextButton* GetResetCashButton() const { return resetCashButton.get(); }
    TextButton* GetAddChipsButton() const { return addChipsButton.get(); }
    TextButton* GetRemoveChipsButton() const { return removeChipsButton.get(); }
    TextButton* GetResetChipsButton() const { return resetChipsButton.get(); }
    engine::Toggle* GetSlotmachineToggle() const { return slotmachineToggle.get(); }
    TextButton* GetApplyPrestigeButton() const { return applyPrestigeButton.get(); }
    engine::InputField* GetPrestigeInputField() const { return prestigeInput.get(); }
    TextButton* GetSavegameDownloadStartButton() const { return savegameStartDownload.get(); }
    engine::InputField* GetSavegameDownloadUrlInput() const { return savegameUrl.get(); }

protected:
    void Awake() override;

private:
    std::vector<std::pair<size_t, ToogleClickEvent>> onSlotmachineListener;
    size_t nextListener = 1;
};

}  // namespace game
