#pragma once

#include <map>
#include <string>

#include "chain/views/UpgradeModalControl.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/localisation/UnitValue.h"

namespace game {

// One parameter row of the upgrade dialog: icon, label, value and the gain of the upgrade as a note
// that is green when positive, red otherwise. A highlighted row (a supervisor boosts the value) shows
// its highlight background.
class QuencholaHorizontalItem : public HorizontalItemControl {
public:
    static constexpr const char* HIGHLIGHT_STATE = "background_highlight";
    static constexpr const char* IDLE_STATE = "background_idle";

    engine::WeakRef<TextControl> itemText;
    engine::WeakRef<engine::Image> parameterIcon;
    engine::WeakRef<UnitValue> itemValue;
    engine::WeakRef<UnitValue> notificationValue;
    engine::WeakRef<engine::GameObject> notificationContainer;
    engine::WeakRef<engine::GameObject> notificationPositive;
    engine::WeakRef<engine::GameObject> notificationNegative;
    engine::WeakRef<engine::GameObject> highlightContainer;
    engine::WeakRef<engine::Animator> highlightBackground;
    bool highlighted = false;

    engine::SpritePtr totalPerformance, farmer, walkingSpeed, harvestSpeed, harvestVolume, pumpRotationsSpeed,
        pumpVolume, transportSpeed, loadingSpeed, loadCapacity, mixingTime, fillingTime, batchSize;
    std::map<HorizontalItemIcon, engine::SpritePtr> parameterIconLookup;

    // The row's object template (a row of 640 x 84).
    static engine::Prefab Template();

    // A copy of this row, not yet placed anywhere.
    HorizontalItemControl* NewInstance() override;
    // Shown translated; callers pass the English name.
    void SetLabel(const std::string& text) override;
    void SetValue(const std::string& text, const std::string& unitText) override;
    void SetHighlight(bool highlight) override;
    void SetIcon(HorizontalItemIcon icon) override;
    void SetIcon(engine::SpritePtr sprite) override;
    // "+" in front of a positive gain; the note is shown.
    void SetNotificationText(const std::string& text, const std::string& unitText, bool isPositive) override;
    void ShowNotification(bool show) override;
    void ShowItem(bool show) override;

protected:
    void Awake() override { FillIconLookup(); }
    // A row shown again plays the background of its current highlight.
    void OnEnable() override { PlayHighlightState(); }

private:
    void FillIconLookup();
    void PlayHighlightState() const;
};

}  // namespace game
