#pragma once

#include <string>

#include "chain/views/UpgradeModalControl.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/PillButton.h"

namespace game {

// The one row of the beach upgrade dialog: label, value with unit, and the gain of the next level.
class BeachFactorItem : public HorizontalItemControl {
public:
    engine::WeakRef<GenericText> labelText;
    engine::WeakRef<GenericText> valueText;
    engine::WeakRef<GenericText> unitText;
    engine::WeakRef<engine::GameObject> notification;
    engine::WeakRef<GenericText> notificationText;
    engine::SpritePtr icon;
    bool notificationIsPositive = true;
    bool highlighted = false;

    HorizontalItemControl* NewInstance() override { return nullptr; }
    void SetLabel(const std::string& text) override;
    void SetValue(const std::string& text, const std::string& unit) override;
    void SetHighlight(bool highlight) override { highlighted = highlight; }
    void SetIcon(HorizontalItemIcon) override {}
    void SetIcon(engine::SpritePtr sprite) override { icon = std::move(sprite); }
    void SetNotificationText(const std::string& text, const std::string& unit, bool isPositive) override;
    void ShowNotification(bool show) override;
    void ShowItem(bool show) override { gameObject().SetActive(show); }
};

// The beach upgrade dialog: the level in the headline, the beach factor row and the upgrade button
// with the bottle-cap price in its pill.
class BeachUpgradeModalControl : public StandardModal {
public:
    static engine::Prefab Template();

    engine::WeakRef<PillButton> upgradeButton;
    engine::WeakRef<BeachFactorItem> beachFactorItem;

    PillButton* GetUpgradeButton() const { return upgradeButton.get(); }
    HorizontalItemControl* GetBeachFactorItem() const { return beachFactorItem.get(); }
};

}  // namespace game
