#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "world/scene/WorldControlTypes.h"

namespace game {

class GenericText;
class IconTextButton;
class ProgressbarControl;
class TreeControl;

// The tree dialog: a tree picture, an info text, the yield row, the growing bar with its watering
// can and two buttons. The floor's tree handler fills it while it is open.
// Still lacks: the upgrade dialog's themed parameter row (HorizontalItemControl) for the yield; the
// row is a label and a value text until that row exists.
class TreeModal : public StandardModal {
public:
    static engine::Prefab Template();

    engine::WeakRef<IconTextButton> rightButton;
    engine::WeakRef<IconTextButton> leftButton;
    engine::WeakRef<ProgressbarControl> progressBar;
    engine::WeakRef<GenericText> infoText;
    engine::WeakRef<engine::GameObject> additionalPerformance;
    engine::WeakRef<GenericText> additionalPerformanceLabel;
    engine::WeakRef<GenericText> additionalPerformanceValue;
    engine::WeakRef<engine::GameObject> wateringCan;
    engine::WeakRef<TreeControl> tree;
    engine::SpritePtr cashIcon, bottleCapsIcon, adIcon, vipIcon, checkIcon;

    void SetInfoText(const std::string& text);
    void ShowWaterinCan(bool show);
    void InitTreeSkin(WorldControlTypes::Skin skin);
    // The yield row: shown with its label and value.
    void SetPerformanceIncrease(const std::string& label, const std::string& value);
    TreeControl* GetTree() const;
    IconTextButton* GetRightButton() const;
    IconTextButton* GetLeftButton() const;
    ProgressbarControl* GetProgressBar() const;
    engine::GameObject* GetPerformanceIncreaseItem() const { return additionalPerformance.get(); }
};

}  // namespace game
