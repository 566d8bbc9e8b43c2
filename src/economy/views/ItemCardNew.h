#pragma once

#include <map>
#include <string>
#include <vector>

#include "economy/views/GenericItemCard.h"
#include "engine/Rx.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

class IconTextButton;
class TemplateButton;
class TimerComponent;

// The item card as drawn: background, content picture by kind and package size, title, value text,
// ribbon, notification corner, strips, free and discount badges, count badge, countdown, feature
// lines, and the main and info buttons. It applies its settings (ItemCard) to these parts; a part a
// template lacks is skipped.
// A boost card hides the title, value and picture and shows its boost content instead: a frame and
// headline in the factor's colour, the duration, the rocket, the factor and the countdown of a
// running boost. A rocket that is hidden or holds still leaves the card asleep until the card is
// drawn again (Apply), the one place that shows, hides or sets the rocket going.
// Still lacks: the offer card's benefit list and countdown clock.
class ItemCardNew : public GenericItemCard {
public:
    static constexpr float FEATURE_FONT_SIZE = 30;

    // Picture key → picture, from the icon catalogue: the main images timed offers name.
    static std::map<std::string, engine::SpritePtr>& MainImageLookup();
    static void RebuildMainImageLookup();

    // The standard card and the premium card (dashed frame, feature lines, info button).
    static engine::Prefab Template();
    static engine::Prefab PremiumTemplate();

    engine::WeakRef<TextControl> notificationCornerTextControl;
    engine::WeakRef<engine::CanvasGroup> notificationCorner;
    engine::WeakRef<engine::GameObject> notificationCornerGreen, notificationCornerGrey;
    engine::WeakRef<engine::GameObject> ribbon;
    engine::WeakRef<TextControl> ribbonTextControl;
    engine::WeakRef<engine::GameObject> ribbonBackgroundRed, ribbonBackgroundGreen, ribbonBackgroundYellow;
    engine::WeakRef<engine::GameObject> strips, strips5, strips21, strips28, strips100;
    engine::WeakRef<engine::Image> backgroundLogo;
    engine::WeakRef<engine::GameObject> freeItem, freeCoin, freeCap, freeChip, VIP;
    engine::WeakRef<engine::GameObject> discount;
    engine::WeakRef<TextControl> discountTextControl;
    engine::WeakRef<engine::GameObject> stackBackground, countContainer;
    engine::WeakRef<TextControl> countText;
    engine::WeakRef<TextControl> titleTextControl;
    engine::WeakRef<engine::GameObject> contentObject;
    engine::WeakRef<engine::Image> contentImage;
    engine::WeakRef<TextControl> valueTextControl;
    engine::WeakRef<engine::GameObject> headlineContainer;
    std::vector<engine::SpritePtr> coinImages, capImages, boostImages, chipImages;
    engine::SpritePtr coinButtonIcon, capButtonIcon, adButtonIcon, vipButtonIcon;
    // The feature lines' container (premium cards).
    engine::WeakRef<engine::GameObject> featureList;
    engine::WeakRef<TimerComponent> countdownComponent;
    engine::WeakRef<IconTextButton> infoButton, bottomButton;
    // The boost content (boost cards only).
    engine::WeakRef<engine::GameObject> boostItemContent;
    engine::WeakRef<TextControl> boostHeadlineText, boostValueText;
    engine::WeakRef<engine::Image> boostHeadlineBackground;
    // The frame's four edges.
    std::vector<engine::WeakRef<engine::Image>> boostBorderImages;
    engine::WeakRef<engine::Image> boostRocket;
    engine::WeakRef<TimerComponent> boostCountdown;

    // A copy of this card's template, empty of settings, under the parent.
    ItemCardNew* NewInstance(engine::GameObject* parent = nullptr) const;
    TemplateButton* GetButton() const;
    TemplateButton* GetInfoButton() const;
    // The feature lines shown, in order.
    std::vector<std::string> ShownFeatures() const;
    void SetSiblingIndex(int siblingIndex);

protected:
    void Awake() override;
    void Update() override;
    void Apply() override;
    size_t CoinPictureCount() const override { return coinImages.size(); }
    size_t ChipPictureCount() const override { return chipImages.size(); }

private:
    void ApplyFeatureList();
    void ApplyBoostContent(const Look& look);
    void WireButtons();
    // Out of the Update phase until Apply.
    void RestUntilApplied();

    bool awoken = false;
    std::vector<std::string> shownFeatures;
    bool featuresShown = false;
    engine::rx::Subscriptions buttonClicks;
};

}  // namespace game
