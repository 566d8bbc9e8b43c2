#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/IconTextButton.h"

namespace game {

class TemplateButton;

// The collect-idle-cash dialog: the amount, how long the workers went on alone, and two collects
// beside the close button (x1): the ad button and the bottle-cap button. Its presenter is
// IdleCashHandler.
class CollectIdleCashModal : public StandardModal {
public:
    engine::WeakRef<engine::Image> mainIcon;
    engine::WeakRef<TextControl> cashText;
    engine::WeakRef<TextControl> infoText;
    engine::WeakRef<TextControl> idleTimeText;
    engine::WeakRef<TextControl> multiplyText;
    engine::WeakRef<HeadlinedIconTextButton> collectWithAdButton;
    engine::WeakRef<HeadlinedIconTextButton> collectWithBottlecapsButton;
    engine::WeakRef<engine::GameObject> InfoPanel;

    static engine::Prefab Template();

    void SetMainIcon(engine::SpritePtr sprite);
    // These three show the translation of the text.
    void SetCashText(const std::string& text);
    void SetInfoText(const std::string& text);
    void SetIdleTimeText(const std::string& text);
    // Shown as given.
    void SetMultiplyText(const std::string& text);

    HeadlinedIconTextButton* GetCollectWithAdButton() const { return collectWithAdButton.get(); }
    HeadlinedIconTextButton* GetCollectWithBottlecapsButton() const { return collectWithBottlecapsButton.get(); }
    engine::GameObject* GetInfoPanel() const { return InfoPanel.get(); }
    TemplateButton* GetAdTemplateButton() const;
    TemplateButton* GetBottlecapsTemplateButton() const;

protected:
    void Awake() override;
};

}  // namespace game
