#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/dialogs/StandardModal.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/ProgressbarControl.h"

namespace game {

class TemplateButton;

// The income-boost dialog: the two offers (an ad or bottle caps for 2 more hours), the picture of
// the current boost's strength and a bar of its remaining time with hour marks.
class BoostModal : public StandardModal {
public:
    static constexpr int32_t BOOST_IMAGE_COUNT = 4;

    bool SkipDoubleIdleCashOffer = false;
    engine::WeakRef<engine::Image> mainIcon;
    engine::WeakRef<TextControl> cashText;
    engine::WeakRef<TextControl> infoText;
    engine::WeakRef<TextControl> idleTimeText;
    engine::WeakRef<HeadlinedIconTextButton> boostWithAd;
    engine::WeakRef<HeadlinedIconTextButton> boostWithCaps;
    engine::WeakRef<engine::GameObject> InfoPanel;
    std::vector<engine::WeakRef<engine::GameObject>> boostImages;
    engine::WeakRef<ProgressbarControl> progressBar;
    std::vector<engine::WeakRef<TextControl>> boostDurationLabels;

    static engine::Prefab Template();

    void SetMainIcon(engine::SpritePtr sprite);
    // The three texts are given in English and shown translated.
    void SetCashText(const std::string& text);
    void SetInfoText(const std::string& text);
    void SetIdleTimeText(const std::string& text);
    // One picture per strength: up to 2, 2.5, 3, above.
    void SetBoost(float factor);
    void SetBoostSeconds(float seconds, bool hasPremium);
    // The bar's value for the remaining seconds.
    static float BarValue(float seconds, bool hasPremium);

    HeadlinedIconTextButton* GetBoostWithAdsButton() const { return boostWithAd.get(); }
    HeadlinedIconTextButton* GetBoostWithCapsButton() const { return boostWithCaps.get(); }
    engine::GameObject* GetInfoPanel() const { return InfoPanel.get(); }
    // The strength picture shown, 1 to 4; 0 for none.
    int32_t ShownBoostImage() const;
};

}  // namespace game
