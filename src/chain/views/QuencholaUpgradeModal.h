#pragma once

#include <cstdint>
#include <string>

#include "chain/views/UpgradeModalControl.h"
#include "core/values/PcIdCore.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace game {

class IconBubble;
class QuencholaHorizontalItem;
class StepSlider;

// The themed entity upgrade dialog: the boost-level progress bar, the rewards of the next boost
// level, one row per parameter, the step slider (x1, x10, x50, max), the upgrade button with the
// price in its pill and, once the chain has caves, the two buttons to the neighbouring entities.
class QuencholaUpgradeModal : public UpgradeModalControl {
public:
    static constexpr const char* SWIPE_LEFT_STATE = "swipe_left_modal";
    static constexpr const char* SWIPE_RIGHT_STATE = "swipe_right_modal";
    static constexpr float SWIPE_SECONDS = 0.3f;

    engine::WeakRef<ProgressbarControl> progressbar;
    engine::WeakRef<IconBubble> iconBubble;
    // The row container; rows are copies of horizontalItemPrefab.
    engine::WeakRef<engine::GameObject> horizontalItems;
    engine::WeakRef<QuencholaHorizontalItem> horizontalItemPrefab;
    engine::WeakRef<StepSlider> stepSlider;
    engine::WeakRef<PillButton> upgradeButton;
    engine::WeakRef<SimpleButton> leftButton;
    engine::WeakRef<SimpleButton> rightButton;
    PcId pcId;

    static engine::Prefab Template();

    // The side buttons only once the chain has caves, then the standard opening.
    void Open() override;

    void SetUpgradeFactor(UpgradeFactor factor) override;
    ListenerId SubscribeUpgradeFactor(UpgradeFactorEvent listener) override;
    void UnsubscribeUpgradeFactor(ListenerId listener) override;
    ProgressbarControl* GetProgressbar() override;
    void SetBoostLevelRange(int32_t minLevel, int32_t boostLevel) override;
    void SetGhostLevel(int32_t level) override;
    void SetLevel(int32_t level) override;
    void TriggerTargetReachedAnimation() override;
    void AddBoostLevelItem(const std::string& text, BoostLevelItem kind) override;
    void ClearBoostLevelItems() override;
    void SetHorizontalItemCount(int32_t number) override;
    // Null for a position the container does not hold.
    HorizontalItemControl* GetHorizontalItem(int32_t index) override;
    PillButton* GetUpgradeButton() override;
    void SetHighlightCosts(bool highlight) override;
    void SwipeLeft() override;
    void SwipeRight() override;
    SimpleButton* GetLeftButton() override;
    SimpleButton* GetRightButton() override;
    void SetPcId(const PcId& id) override { pcId = id; }

protected:
    // The upgrade button raises its clicks as cash upgrades.
    void Awake() override;
};

}  // namespace game
