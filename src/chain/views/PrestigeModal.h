#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "services/views/StarRatingBar.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/PillButton.h"

namespace game {

// One level of the prestige dialog: its level and its income factor, each under a headline.
class PrestigeStatusPanel : public engine::Component {
public:
    engine::WeakRef<TextControl> levelHeadline;
    engine::WeakRef<TextControl> levelText;
    engine::WeakRef<TextControl> incomeHeadline;
    engine::WeakRef<TextControl> incomeText;

    TextControl* GetLevelHeadline() const { return levelHeadline.get(); }
    TextControl* GetLevelText() const { return levelText.get(); }
    TextControl* GetIncomeHeadline() const { return incomeHeadline.get(); }
    TextControl* GetIncomeText() const { return incomeText.get(); }
};

// One thing the player keeps through a prestige.
class KeepItem : public engine::Component {
public:
    engine::WeakRef<TextControl> itemName;
    engine::WeakRef<engine::Image> itemSprite;

    TextControl* GetItemNameText() const { return itemName.get(); }
    void SetItemImage(engine::SpritePtr sprite) {
        if (engine::Image* image = itemSprite.get()) image->sprite = std::move(sprite);
    }
};

// The prestige dialog: the current and the next level with their income factors, what the player
// keeps, and the upgrade button with the price in its pill.
class PrestigeModal : public StandardModal {
public:
    engine::WeakRef<TextControl> infoText;
    // One golden star per level above the first.
    engine::WeakRef<StarRatingBar> starBar;
    engine::WeakRef<PrestigeStatusPanel> currentPrestigeStatusPanel;
    engine::WeakRef<PrestigeStatusPanel> nextPrestigeStatusPanel;
    engine::WeakRef<TextControl> keepHeadline;
    engine::WeakRef<KeepItem> keepBottleCaps;
    engine::WeakRef<KeepItem> keepChips;
    engine::WeakRef<KeepItem> keepCash;
    engine::WeakRef<KeepItem> keepSeller;
    engine::WeakRef<PillButton> upgradeButton;

    static engine::Prefab Template();

    TextControl* GetInfoText() const { return infoText.get(); }
    StarRatingBar* GetStarBar() const { return starBar.get(); }
    PrestigeStatusPanel* GetCurrentPrestigeStatusPanel() const { return currentPrestigeStatusPanel.get(); }
    PrestigeStatusPanel* GetNextPrestigeStatusPanel() const { return nextPrestigeStatusPanel.get(); }
    TextControl* GetKeepHeadline() const { return keepHeadline.get(); }
    KeepItem* GetKeepBottleCaps() const { return keepBottleCaps.get(); }
    KeepItem* GetKeepChips() const { return keepChips.get(); }
    KeepItem* GetKeepCash() const { return keepCash.get(); }
    KeepItem* GetKeepSeller() const { return keepSeller.get(); }
    PillButton* GetUpgradeButton() const { return upgradeButton.get(); }

protected:
    // Labels the kept items once the dialog is built.
    void Start() override;
};

}  // namespace game
