/*
 * Keeps an item card's settings and derives from them what is drawn. Each setter redraws at once
 * through Changed and Apply, so a card being filled passes through half-set states. LookOf keeps
 * nothing between calls and works from the settings and the picture counts alone, which makes the
 * order of most setters irrelevant. Two orders do matter: a boost card needs its type before its
 * title, and a rocket must be shown before it accepts a clip. Clicks leave through the two
 * subjects.
 */
#include "economy/items/ItemCard.h"

#include <algorithm>
#include <cmath>

namespace game {

size_t ItemCard::PictureIndex(PackageSize packageSize, size_t pictureCount) {
    // Without this exit pictureCount - 1 would wrap round to a huge unsigned number. The 0
    // returned is no valid index into an empty list.
    if (pictureCount == 0) return 0;
    // With four pictures, M (2) gives 2 / 5 x 3 = 1.2 and so picture 1, while XL (4) gives 2.4 and
    // so picture 2.
    const double exact = static_cast<double>(packageSize) / 5.0 * static_cast<double>(pictureCount - 1);
    const double index = std::nearbyint(exact);  // the default rounding mode: halves to even
    // A size value outside 0 to 5 still lands on the first or last picture, and the clamp comes
    // before the cast because a negative double has no valid unsigned value.
    return static_cast<size_t>(std::clamp(index, 0.0, static_cast<double>(pictureCount - 1)));
}

ItemCard::Look ItemCard::LookOf(const Settings& s, size_t coinPictures, size_t chipPictures) {
    Look look;
    switch (s.stripsStyle) {
        case StripsStyle::Active5: look.stripsVariant = 5; break;
        case StripsStyle::Active21: look.stripsVariant = 21; break;
        case StripsStyle::Active28: look.stripsVariant = 28; break;
        case StripsStyle::Active100: look.stripsVariant = 100; break;
        case StripsStyle::Hidden: break;
    }
    look.stripsShown = s.stripsStyle != StripsStyle::Hidden;
    look.freeBadge = s.freeItemStyle;

    using Corner = NotificationCornerStyle;
    // Colour and activity are split apart here: InactiveGreen gives a green corner at alpha 0.5,
    // ActiveGrey one that is not green at alpha 1.
    look.cornerShown = s.notificationCornerStyle != Corner::Hidden;
    look.cornerGreen = s.notificationCornerStyle == Corner::ActiveGreen || s.notificationCornerStyle == Corner::InactiveGreen;
    look.cornerAlpha =
        s.notificationCornerStyle == Corner::ActiveGreen || s.notificationCornerStyle == Corner::ActiveGrey ? 1.0f : 0.5f;
    look.ribbonShown = s.ribbonStyle != RibbonStyle::Hidden;
    look.ribbonColor = s.ribbonStyle;

    look.countShown = s.count > 0;
    // The unlimited check reads the raw count before it is capped: 150 shows as 99, 2147483647 as
    // the infinity sign. Zero and negative counts also get a text, but countShown keeps the badge
    // hidden.
    look.countText = s.count >= INFINITE_SHOWN_COUNT ? "\u221E" : std::to_string(std::min(s.count, MAX_SHOWN_COUNT));
    // A ribbon takes precedence over the corner: with both shown the inset is 0, with the corner
    // alone it is 27.
    look.headlineTop = look.ribbonShown ? 0 : look.cornerShown ? HEADLINE_TOP_UNDER_CORNER : 0;

    // The index is graded on the coin list for every family, so the other lists must cope with its
    // range.
    const size_t index = PictureIndex(s.packageSize, coinPictures);
    switch (s.itemCardType) {
        case ItemCardType::BottleCapsItem:
            look.contentFamily = ContentFamily::Caps;
            look.pictureIndex = index;
            break;
        case ItemCardType::InstantCashItem:
            look.contentFamily = ContentFamily::Coins;
            look.pictureIndex = index;
            break;
        case ItemCardType::ChipItem:
            look.contentFamily = ContentFamily::Chips;
            // Chips reuse the coin index and cut it to their own list: with six coin and four chip
            // pictures, M gives 2, while L, XL and XXL all give 3.
            look.pictureIndex = chipPictures == 0 ? 0 : std::min(index, chipPictures - 1);
            break;
        case ItemCardType::BoostItem:
            look.contentFamily = ContentFamily::Boost;
            look.contentShown = false;
            break;
        // Other, BoostManagerItem and VipItem have no graded pictures; they stay at Keep, so an
        // icon given through SetContentIcon is not replaced.
        default:
            break;
    }

    switch (s.buttonType) {
        case ButtonType::PayWithCash:
            look.buttonIcon = ButtonIcon::Coin;
            look.buttonColor = ButtonColor::Blue;
            break;
        case ButtonType::PayWithCaps:
            look.buttonIcon = ButtonIcon::Cap;
            look.buttonColor = ButtonColor::Orange;
            break;
        case ButtonType::PayWithAd:
            look.buttonIcon = ButtonIcon::Ad;
            look.buttonColor = ButtonColor::Green;
            break;
        case ButtonType::PayWithVIP:
            look.buttonIcon = ButtonIcon::Vip;
            look.buttonColor = ButtonColor::Green;
            break;
        // These three look alike; SoldOut differs only in the interactable rule below.
        case ButtonType::Free:
        case ButtonType::PayWithFiat:
        case ButtonType::SoldOut:
            look.buttonIcon = ButtonIcon::None;
            look.buttonColor = ButtonColor::Green;
            break;
    }
    // Sold out wins over the lock: SetButtonInteractable(true) cannot enable a sold-out button.
    look.buttonInteractable = s.buttonType != ButtonType::SoldOut && !s.buttonLocked;
    // The card type sends the countdown to one of two places, so both flags are never true
    // together.
    look.countdownShown = s.showCountdown && s.itemCardType != ItemCardType::BoostItem;
    look.boostCountdownShown = s.showCountdown && s.itemCardType == ItemCardType::BoostItem;
    if (s.isPlain) {
        look.plainScale = PLAIN_SCALE;
        look.plainAlpha = PLAIN_ALPHA;
    }
    look.dashesGreen = s.backgroundColor == BackgroundColors::PREMIUM_GREEN;
    return look;
}

void ItemCard::SetBackgroundColor(BackgroundColors color) { settings.backgroundColor = color; Changed(); }
void ItemCard::SetItemCardPlain(bool plain) { settings.isPlain = plain; Changed(); }
void ItemCard::SetStripsStyle(StripsStyle style) { settings.stripsStyle = style; Changed(); }
void ItemCard::SetBackgroundMainImage(const std::string& spriteName) { settings.backgroundMainImage = spriteName; Changed(); }
void ItemCard::SetFreeItemStyle(FreeItemStyle style) { settings.freeItemStyle = style; Changed(); }
void ItemCard::SetNotificationCornerStyle(NotificationCornerStyle style) {
    settings.notificationCornerStyle = style; Changed();
}
void ItemCard::SetNotificationCornerText(const std::string& text) { settings.notificationCornerText = text; Changed(); }
void ItemCard::SetRibbonStyle(RibbonStyle style) { settings.ribbonStyle = style; Changed(); }
void ItemCard::SetRibbonText(const std::string& text) { settings.ribbonText = text; Changed(); }
void ItemCard::SetDiscountText(const std::string& text) { settings.discountText = text; Changed(); }
void ItemCard::SetShowDiscount(bool show) { settings.showDiscount = show; Changed(); }
void ItemCard::SetShowHeadline(bool show) { settings.showHeadline = show; Changed(); }
void ItemCard::SetTitleText(const std::string& text) {
    settings.titleText = text;
    // The type is tested at the time of this call; turning a card into a boost card later does not
    // copy a title set earlier.
    if (settings.itemCardType == ItemCardType::BoostItem) settings.boostItemHeadlineText = text;
    Changed();
}
void ItemCard::SetValueText(const std::string& text) {
    settings.valueText = text;
    // Copied whatever the type, so the value text, unlike the title, may be set before the card
    // type.
    settings.boostItemText = text;
    Changed();
}
void ItemCard::SetButtonText(const std::string& text) { settings.buttonText = text; Changed(); }
void ItemCard::SetInfoButtonText(const std::string& text) { settings.infoButtonText = text; Changed(); }
void ItemCard::SetItemCardType(ItemCardType cardType) { settings.itemCardType = cardType; Changed(); }
void ItemCard::SetItemCardSize(PackageSize packageSize) { settings.packageSize = packageSize; Changed(); }
void ItemCard::SetButtonType(ButtonType buttonType) { settings.buttonType = buttonType; Changed(); }
void ItemCard::SetCount(int64_t number) { settings.count = number; Changed(); }
// Value, units and visibility change together with a single redraw, so new digits never appear
// with old units.
void ItemCard::SetCountdown(int32_t value, const std::vector<std::string>& units, bool showCountdown) {
    settings.countdownValue = value;
    settings.countdownUnits = units;
    settings.showCountdown = showCountdown;
    Changed();
}
void ItemCard::SetContentIcon(IconTypes::IconId icon) { settings.contentIcon = icon; Changed(); }
void ItemCard::SetFeatureList(const std::vector<std::string>& features) { settings.featureList = features; Changed(); }
void ItemCard::SetBorderColor(BoostColor color) { settings.borderColor = color; Changed(); }
void ItemCard::SetSlotSize(int32_t slotSize) { settings.slotSize = slotSize; Changed(); }
// Stored inverted, so a card whose controller never calls this starts unlocked.
void ItemCard::SetButtonInteractable(bool interactable) { settings.buttonLocked = !interactable; Changed(); }
void ItemCard::SetBoostColor(BoostItemContent::boostItemColor color) {
    settings.boostItemContent.color = color;
    Changed();
}
void ItemCard::ShowRocket(bool shown) {
    settings.boostItemContent.rocketShown = shown;
    Changed();
}
bool ItemCard::PlayRocketAnimation(const std::string& clip) {
    BoostItemContent& content = settings.boostItemContent;
    // A clip refused because the rocket is hidden is not remembered; the caller has to ask again
    // after ShowRocket(true). Asking for the current clip returns false without a redraw. Hiding
    // the rocket keeps the clip name, so the same clip is still refused once it is shown again.
    if (!content.rocketShown || content.rocketAnimation == clip) return false;
    content.rocketAnimation = clip;
    Changed();
    return true;
}

void ItemCard::PressMainButton() {
    // The look is computed afresh from the settings, so a press on a locked or sold-out card
    // publishes nothing, whatever was last drawn.
    if (!CurrentLook().buttonInteractable) return;
    mainButtonClicked.OnNext({});
}

// Not tied to the main button's state: info clicks are published on locked and sold-out cards too.
void ItemCard::PressInfoButton() { infoButtonClicked.OnNext({}); }

void ItemCard::DestroyItemCard() { engine::GameObject::Destroy(&gameObject()); }

}  // namespace game
