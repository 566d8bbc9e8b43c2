#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/items/BoostItemContent.h"
#include "economy/items/ItemCardTypes.h"
#include "engine/GameObject.h"
#include "engine/Rx.h"
#include "ui/IconTypes.h"

namespace game {

// An item card as its item control fills it: every setter stores its value in the settings and the
// card redraws (Apply). What the settings show (count badge, headline inset, content picture, button
// look) is decided here by Look, so the drawn card and the tests read the same rules. The card holds
// no game logic and reads no game state; its buttons only publish their clicks.
class ItemCard : public engine::Component {
public:
    using ItemCardType = ItemCardTypes::ItemCardType;
    using PackageSize = ItemCardTypes::PackageSize;
    using RibbonStyle = ItemCardTypes::RibbonStyle;
    using StripsStyle = ItemCardTypes::StripsStyle;
    using FreeItemStyle = ItemCardTypes::FreeItemStyle;
    using NotificationCornerStyle = ItemCardTypes::NotificationCornerStyle;
    using ButtonType = ItemCardTypes::ButtonType;
    using BackgroundColors = ItemCardTypes::BackgroundColors;

    // The count badge never shows more than this.
    static constexpr int64_t MAX_SHOWN_COUNT = 99;
    // From this count on the badge shows an unlimited count.
    static constexpr int64_t INFINITE_SHOWN_COUNT = 2147483647;
    // The headline's top inset under a notification corner without a ribbon.
    static constexpr float HEADLINE_TOP_UNDER_CORNER = 27;
    static constexpr float PLAIN_SCALE = 0.9f;
    static constexpr float PLAIN_ALPHA = 0.75f;

    enum class BoostColor : int32_t { ORANGE = 0, GREEN = 1, BLUE = 2, PURPLE = 3, RED = 4 };

    struct Settings {
        bool isPlain = false;
        BackgroundColors backgroundColor = BackgroundColors::BLUE;
        BoostColor borderColor = BoostColor::ORANGE;
        std::string boostItemText;
        std::string boostItemHeadlineText;
        RibbonStyle ribbonStyle = RibbonStyle::Hidden;
        std::string ribbonText;
        StripsStyle stripsStyle = StripsStyle::Hidden;
        FreeItemStyle freeItemStyle = FreeItemStyle::Hidden;
        NotificationCornerStyle notificationCornerStyle = NotificationCornerStyle::Hidden;
        std::string notificationCornerText;
        std::string discountText;
        std::string titleText;
        std::string valueText;
        ItemCardType itemCardType = ItemCardType::Other;
        PackageSize packageSize = PackageSize::M;
        ButtonType buttonType = ButtonType::Free;
        std::string buttonText;
        std::string infoButtonText;
        bool showCountdown = false;
        int32_t countdownValue = 0;
        bool showDiscount = false;
        bool showHeadline = false;
        int32_t slotSize = 1;
        int64_t count = 0;
        std::vector<std::string> countdownUnits{"", ""};
        // Translated by the card as it draws them.
        std::vector<std::string> featureList;
        // Set by entitlement and offer cards; the pack kinds take theirs from the picture lists.
        std::optional<IconTypes::IconId> contentIcon;
        // A key of the card's main-image lookup; any other key hides the logo.
        std::string backgroundMainImage = "unknown";
        // Boost cards only.
        BoostItemContent boostItemContent;
        // The controller may lock the main button (an ad card without an ad).
        bool buttonLocked = false;
    };

    // Which picture family the content shows; Keep leaves the content icon as it is.
    enum class ContentFamily : int32_t { Keep = 0, Caps = 1, Coins = 2, Chips = 3, Boost = 4 };
    enum class ButtonIcon : int32_t { None = 0, Coin = 1, Cap = 2, Ad = 3, Vip = 4 };
    enum class ButtonColor : int32_t { Green = 0, Orange = 1, Blue = 2 };

    // What the settings show, for a card with the given picture lists.
    struct Look {
        bool stripsShown = false;
        // 5, 21, 28 or 100; 0 when hidden.
        int32_t stripsVariant = 0;
        FreeItemStyle freeBadge = FreeItemStyle::Hidden;
        bool cornerShown = false;
        bool cornerGreen = false;
        float cornerAlpha = 0.5f;
        bool ribbonShown = false;
        RibbonStyle ribbonColor = RibbonStyle::Hidden;
        bool countShown = false;
        std::string countText;
        float headlineTop = 0;
        ContentFamily contentFamily = ContentFamily::Keep;
        // Into the family's list.
        size_t pictureIndex = 0;
        // Title, value text and content picture; hidden on boost cards, which show the boost content.
        bool contentShown = true;
        // None for a button type outside the enumeration: icon and colour stay as they were.
        std::optional<ButtonIcon> buttonIcon;
        std::optional<ButtonColor> buttonColor;
        bool buttonInteractable = true;
        bool countdownShown = false;
        // A boost card's own countdown, in its boost content.
        bool boostCountdownShown = false;
        // Scale and alpha of plain cards; none leaves them as they are.
        std::optional<float> plainScale;
        std::optional<float> plainAlpha;
        bool dashesGreen = false;
        bool operator==(const Look&) const = default;
    };

    // The picture of the package size among `pictureCount` graded pictures: size / 5 of the way from
    // the first to the last, rounded half to even (with six pictures the size itself).
    static size_t PictureIndex(PackageSize packageSize, size_t pictureCount);
    // `coinPictures` and `chipPictures`: how many pictures the card's lists hold (the cap list is as
    // long as the coin list).
    static Look LookOf(const Settings& settings, size_t coinPictures, size_t chipPictures);

    void SetBackgroundColor(BackgroundColors color);
    void SetItemCardPlain(bool plain);
    void SetStripsStyle(StripsStyle style);
    void SetBackgroundMainImage(const std::string& spriteName);
    void SetFreeItemStyle(FreeItemStyle style);
    void SetNotificationCornerStyle(NotificationCornerStyle style);
    void SetNotificationCornerText(const std::string& text);
    void SetRibbonStyle(RibbonStyle style);
    void SetRibbonText(const std::string& text);
    void SetDiscountText(const std::string& text);
    void SetShowDiscount(bool show);
    void SetShowHeadline(bool show);
    // On boost cards also the boost content's headline.
    void SetTitleText(const std::string& text);
    // Also the boost content's text.
    void SetValueText(const std::string& text);
    void SetButtonText(const std::string& text);
    void SetInfoButtonText(const std::string& text);
    void SetItemCardType(ItemCardType cardType);
    void SetItemCardSize(PackageSize packageSize);
    void SetButtonType(ButtonType buttonType);
    void SetCount(int64_t number);
    // `value` is shown as four digits with the two unit texts.
    void SetCountdown(int32_t value, const std::vector<std::string>& units, bool showCountdown);
    void SetContentIcon(IconTypes::IconId icon);
    void SetFeatureList(const std::vector<std::string>& features);
    void SetBorderColor(BoostColor color);
    void SetSlotSize(int32_t slotSize);
    void SetButtonInteractable(bool interactable);
    // The boost content: colour of border and headline, the rocket and its animation.
    void SetBoostColor(BoostItemContent::boostItemColor color);
    void ShowRocket(bool shown);
    // Only a shown rocket changes its clip, and only to a different one (true then).
    bool PlayRocketAnimation(const std::string& clip);

    const Settings& GetSettings() const { return settings; }
    // The look of these settings on this card.
    Look CurrentLook() const { return LookOf(settings, CoinPictureCount(), ChipPictureCount()); }

    // Every click of the main (bottom) button and of the info button.
    engine::rx::Observable<engine::rx::Unit> MainButtonClicks() const { return mainButtonClicked.AsObservable(); }
    engine::rx::Observable<engine::rx::Unit> InfoButtonClicks() const { return infoButtonClicked.AsObservable(); }
    // What the drawn buttons call; ignored while the look makes the button non-interactable.
    void PressMainButton();
    void PressInfoButton();

    // The card's scene object goes, with the card.
    void DestroyItemCard();

protected:
    // Redraws the card from the settings; cards without a scene tree draw nothing.
    virtual void Apply() {}
    virtual size_t CoinPictureCount() const { return 6; }
    virtual size_t ChipPictureCount() const { return 6; }

    Settings settings;

private:
    void Changed() { Apply(); }

    engine::rx::Subject<engine::rx::Unit> mainButtonClicked;
    engine::rx::Subject<engine::rx::Unit> infoButtonClicked;
};

}  // namespace game
