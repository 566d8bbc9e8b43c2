#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "chain/UpgradeTypes.h"
#include "core/values/EnumNames.h"
#include "ui/views/dialogs/StandardModal.h"
#include "core/values/PcIdCore.h"

namespace game {

class HorizontalItemControl;
class PillButton;
class ProgressbarControl;
class SimpleButton;

// The view contract of the one entity upgrade dialog (QuencholaUpgradeModal). The presenter
// (UpgradeModalHandler) talks to the progress bar directly; the world's scene has the two swipes
// played.
class UpgradeModalControl : public StandardModal {
public:
    using UpgradeFactor = UpgradeTypes::UpgradeFactor;
    using BoostLevelItem = UpgradeTypes::BoostLevelItem;
    using UpgradeFactorEvent = std::function<void(UpgradeFactor)>;
    // Names a listener for UnsubscribeUpgradeFactor (callbacks cannot be compared).
    using ListenerId = int32_t;

    virtual void SetUpgradeFactor(UpgradeFactor factor) = 0;
    // Adds the listener without calling it.
    virtual ListenerId SubscribeUpgradeFactor(UpgradeFactorEvent listener) = 0;
    virtual void UnsubscribeUpgradeFactor(ListenerId listener) = 0;
    virtual ProgressbarControl* GetProgressbar() = 0;
    virtual void SetBoostLevelRange(int32_t minLevel, int32_t boostLevel) = 0;
    virtual void SetGhostLevel(int32_t level) = 0;
    virtual void SetLevel(int32_t level) = 0;
    virtual void TriggerTargetReachedAnimation() = 0;
    virtual void AddBoostLevelItem(const std::string& text, BoostLevelItem kind) = 0;
    virtual void ClearBoostLevelItems() = 0;
    // Grows the row container to number rows from the row template if needed, deactivates the rows
    // from number on and activates the rest; rows are reused and never destroyed.
    virtual void SetHorizontalItemCount(int32_t number) = 0;
    virtual HorizontalItemControl* GetHorizontalItem(int32_t index) = 0;
    virtual PillButton* GetUpgradeButton() = 0;
    virtual void SetHighlightCosts(bool highlight) = 0;
    virtual void SwipeLeft() = 0;
    virtual void SwipeRight() = 0;
    virtual SimpleButton* GetLeftButton() = 0;
    virtual SimpleButton* GetRightButton() = 0;
    virtual void SetPcId(const PcId& pcId) = 0;
};

// The view of one parameter row of the upgrade dialog (QuencholaHorizontalItem).
class HorizontalItemControl : public engine::Component {
public:
    enum class HorizontalItemIcon : int32_t {
        PumpTotalPerformance = 0,
        PumpRotationSpeed = 1,
        PumpVolume = 2,
        FarmTotalPerformance = 3,
        FarmFarmers = 4,
        FarmHarvestSpeed = 5,
        FarmWalkingSpeed = 6,
        FarmHarvestVolume = 7,
        FactoryProductionCapacity = 8,
        FactoryMixingSpeed = 9,
        FactoryFillingSpeed = 10,
        FactoryBatchSize = 11,
        TransportTotalPerformance = 12,
        TransportSpeed = 13,
        TransportLoadingSpeed = 14,
        TransportLoadCapacity = 15,
    };

    virtual HorizontalItemControl* NewInstance() = 0;
    virtual void SetLabel(const std::string& text) = 0;
    virtual void SetValue(const std::string& text, const std::string& unitText) = 0;
    virtual void SetHighlight(bool highlight) = 0;
    virtual void SetIcon(HorizontalItemIcon icon) = 0;
    virtual void SetIcon(engine::SpritePtr sprite) = 0;
    virtual void SetNotificationText(const std::string& text, const std::string& unitText,
                                     bool isPositive) = 0;
    virtual void ShowNotification(bool show) = 0;
    virtual void ShowItem(bool show) = 0;
};

}  // namespace game
