/*
 * Turns a button type into a visible look and switches between the three content panels.
 * SetButtonType stores the type and runs InitializeLook, which fetches a row from LookOf and
 * passes its parts on to the image, icon, highlight and fallback steps. The style taken from the
 * row is shared state: the icon and text setters both read it to decide which element to fill and
 * which panel to show. It therefore has to be in place before either of them runs. Panels and
 * images are held weakly, so a button that lacks one of them skips that step.
 */
#include "ui/views/widgets/StandardButton.h"

#include <optional>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/Style.h"

namespace game {
namespace {

using Type = GenericButton::ButtonType;
using Style_ = StandardButton::ButtonStyle;
using Highlight = GenericButton::HighlightType;
using Buttons = Style::ButtonPaths;
using IconsPaths = Style::IconPaths;

// One row of the look table.
struct Look {
    // Decides which panel the icon and text setters bring up later; storing it shows nothing by
    // itself.
    Style_ style;
    // Base path of the face. SetButtonImageFromPath adds the endings, so "Buttons/button_green"
    // loads "Buttons/button_green_top" and "Buttons/button_green_bottom".
    const char* image;
    // Null skips the icon step, and with it the panel switch that step makes; the right panel then
    // appears with the next SetButtonText.
    const char* icon = nullptr;
    // An empty value is not the same as NO_HIGHLIGHT: empty leaves the button's present highlight
    // alone, while NO_HIGHLIGHT replaces it.
    std::optional<Highlight> highlight = std::nullopt;
    bool fallbackMode = false;
};

// Used for both width and height, so the daily reward button is a square of 120 by 120.
constexpr float DAILY_REWARD_SIZE = 120;

// The look table written as a switch. A type without a case gives nullopt, and because of the
// default branch the compiler has no reason to warn about a forgotten one, so a new type that
// needs its own look needs a case here. TransportStatusButton, for example, has none: a
// StandardButton given that type stores it and keeps the look it had.
std::optional<Look> LookOf(Type type) {
    switch (type) {
        case Type::BuyWithSupercash:
            // The only row that asks for fallback mode. Its highlight stays empty because
            // onFallbackMode picks the animation for this type; the nullopt is written out only to
            // reach the fifth field.
            return Look{Style_::IconText, Buttons::supercashButtonImg, IconsPaths::supercashIcon,
                        std::nullopt, true};
        case Type::ShopReference:
        case Type::TextOnlySupercashItem:
            return Look{Style_::TextOnly, Buttons::supercashButtonImg};
        case Type::BuyWithFiat:
            return Look{Style_::TextOnly, Buttons::fiatButtonImg, nullptr, Highlight::SWIPE_AND_JUMP};
        case Type::BuyWithCash:
            return Look{Style_::IconText, Buttons::cashButtonImg, IconsPaths::moneyIcon};
        case Type::UpgradeWithCash:
            return Look{Style_::TextOnly, Buttons::upgradeButtonImg};
        case Type::Claim:
            return Look{Style_::TextOnly, Buttons::claimRewardButtonImg, nullptr, Highlight::SWIPE_AND_JUMP};
        case Type::HireManager:
            return Look{Style_::TextOnly, Buttons::hireManagerButtonImg};
        case Type::ResetManagersButton:
            return Look{Style_::IconText, Buttons::resetManagersButtonImg, IconsPaths::chipIcon};
        case Type::Settings:
            return Look{Style_::TextOnly, Buttons::settingsButtonImg};
        case Type::UseBoost:
            return Look{Style_::TextOnly, Buttons::useBoostButtonImg};
        case Type::SellManager:
            return Look{Style_::IconText, Buttons::sellManagerButtonImg};
        case Type::AssignManager:
            return Look{Style_::TextOnly, Buttons::assignManagerButtonImg};
        case Type::UnassignManager:
            return Look{Style_::TextOnly, Buttons::unassignManagerButtonImg, IconsPaths::moneyIcon};
        // Building controls share the blue face and differ in the icon, which shows the currency:
        // supercash here, money in the next group.
        case Type::BarrierWithSupercash:
        case Type::BarrierTimeReductionSupercash:
        case Type::NextEntityWithSupercash:
            return Look{Style_::IconText, Buttons::standardBuildControlImg, IconsPaths::supercashIcon};
        case Type::BarrierWithCash:
        case Type::NextEntityWithCash:
            return Look{Style_::IconText, Buttons::standardBuildControlImg, IconsPaths::moneyIcon};
        case Type::BarrierAd:
            return Look{Style_::IconOnly, Buttons::adBuildControlImg, IconsPaths::adIcon,
                        Highlight::SWIPE_AND_JUMP};
        case Type::BarrierCompleted:
            return Look{Style_::TextOnly, Buttons::barrierCompleteBuildControlImg};
        case Type::FreeEntity:
            return Look{Style_::TextOnly, Buttons::freeEntityBuildControlImg, nullptr,
                        Highlight::SWIPE_AND_JUMP};
        case Type::StatisticsButtonBottomBar:
            return Look{Style_::IconOnly, Buttons::statisticsButtonBottomBarImg, IconsPaths::statisticsIcon};
        case Type::InventoryButtonBottomBar:
            return Look{Style_::IconOnly, Buttons::inventoryButtonBottomBarImg, IconsPaths::inventoryIcon};
        case Type::BoostButtonBottomBar:
            return Look{Style_::IconText, Buttons::boostButtonBottomBarImg, IconsPaths::adBoostIcon,
                        Highlight::SWIPE_AND_JUMP};
        case Type::ShopButtonBottomBar:
            return Look{Style_::IconOnly, Buttons::shopButtonBottomBarImg, IconsPaths::shopIcon};
        case Type::WorldButtonBottomBar:
            return Look{Style_::IconOnly, Buttons::worldButtonBottomBarImg, IconsPaths::worldIcon};
        case Type::ShopSupercash:
            return Look{Style_::IconOnly, Buttons::shopSupercashButtonImg, IconsPaths::supercashIcon};
        case Type::ShopInstantCash:
            return Look{Style_::IconOnly, Buttons::shopInstantCashButtonImg, IconsPaths::instantCashIcon};
        case Type::ShopBoostItems:
            return Look{Style_::IconOnly, Buttons::shopBoostItemsButtonImg, IconsPaths::rocketIcon};
        case Type::ShopChips:
            return Look{Style_::IconOnly, Buttons::shopChipsButtonImg, IconsPaths::chipIcon};
        case Type::DailyRewardNotification:
            // Handled apart: the present icon is the face.
            return Look{Style_::IconOnly, IconsPaths::presentIcon};
        case Type::DeleteSavegame:
            return Look{Style_::IconOnly, Buttons::deleteSavegameImg, IconsPaths::trashIcon, Highlight::JUMP};
        // The explicit NO_HIGHLIGHT clears an animation left by an earlier type, which an empty
        // field would not do.
        case Type::RejectRating:
            return Look{Style_::TextOnly, Buttons::rejectRatingButton, nullptr, Highlight::NO_HIGHLIGHT};
        case Type::AcceptRating:
            return Look{Style_::TextOnly, Buttons::acceptRatingButton, nullptr, Highlight::SWIPE_AND_JUMP};
        case Type::ConfirmationButton:
            return Look{Style_::TextOnly, Buttons::confirmationButtonImg, nullptr, Highlight::NO_HIGHLIGHT};
        case Type::DismissButton:
        case Type::ConfirmationSellManagerForNormalPrice:
        case Type::OpenMiniGame:
            return Look{Style_::TextOnly, Buttons::dismissButtonImg, nullptr, Highlight::NO_HIGHLIGHT};
        case Type::ConfirmationSellManagerForDoublePrice:
            return Look{Style_::IconText, Buttons::confirmationButtonGreenImg, IconsPaths::adIcon,
                        Highlight::SWIPE_AND_JUMP};
        // Reached by types that have no look of their own; InitializeLook then changes nothing.
        default:
            return std::nullopt;
    }
}

}  // namespace

void StandardButton::SetButtonType(ButtonType type) {
    if (type == buttonType) return;
    // Stored before InitializeLook, which reads the type from the field. The early return above
    // also means that a face or icon set by hand survives a repeated call with the same type.
    buttonType = type;
    InitializeLook();
}

// Applies the row of the current type. Without a row it returns before touching style, images or
// highlight, so the previous look stays although the type has changed.
void StandardButton::InitializeLook() {
    std::optional<Look> look = LookOf(buttonType);
    if (!look) return;
    // Must come before SetButtonIconFromPath, which chooses the target element and panel by this
    // field.
    buttonStyle = look->style;
    // The daily reward has no content panel: all three are hidden, the face takes the row's
    // picture path and the wrapper is resized. The return leaves out the icon, highlight and
    // fallback steps.
    if (buttonType == Type::DailyRewardNotification) {
        ResetButton();
        SetButtonImageFromPath(look->image);
        if (engine::GameObject* wrapper = buttonWrapper.get()) {
            auto& rect = engine::RectTransform::Of(*wrapper);
            rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, DAILY_REWARD_SIZE);
            rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, DAILY_REWARD_SIZE);
        }
        if (engine::Image* iconOnly = buttonIconOnly.get()) iconOnly->SetEnabled(false);
        return;
    }
    SetButtonImageFromPath(look->image);
    // Also makes the panel of the new style visible, as the icon setter ends by showing it.
    if (look->icon) SetButtonIconFromPath(look->icon);
    // Goes through the setter so that the choice is stored and OnEnable can apply it again.
    if (look->highlight) SetHighlightAnimation(*look->highlight);
    if (look->fallbackMode) EnableFallbackMode(true);
}

void StandardButton::SetButtonImageFromPath(const std::string& path) {
    // The single face image is switched off because the face is drawn by the separate top and
    // bottom images instead.
    if (engine::Image* face = buttonImage.get()) face->SetEnabled(false);
    if (engine::Image* top = buttonImageTop.get()) top->sprite = engine::Sprites::Load(path + "_top");
    if (engine::Image* bottom = buttonImageBottom.get())
        bottom->sprite = engine::Sprites::Load(path + "_bottom");
}

void StandardButton::SetButtonIconFromPath(const std::string& path) {
    engine::SpritePtr sprite = engine::Sprites::Load(path);
    // All panels go off first, so that the one shown below is the only one left on even when the
    // style has changed since the last call.
    ResetButton();
    switch (buttonStyle) {
        case ButtonStyle::IconOnly:
            if (engine::Image* icon = buttonIconOnly.get()) icon->sprite = sprite;
            ShowPanel(buttonIconOnlyPanel);
            break;
        case ButtonStyle::IconText:
            if (engine::Image* icon = buttonIcon.get()) icon->sprite = sprite;
            ShowPanel(buttonIconTextPanel);
            break;
        // This style has no icon element: the loaded sprite is assigned to nothing and only the
        // text panel comes up.
        case ButtonStyle::TextOnly:
            ShowPanel(buttonTextOnlyPanel);
            break;
    }
}

// Follows the style at the time of the call. SetButtonStyle only stores its value, so after it a
// call to this method or to the icon setter is what swaps the visible panel.
void StandardButton::SetButtonText(const std::string& text) {
    ResetButton();
    switch (buttonStyle) {
        case ButtonStyle::IconOnly:
            ShowPanel(buttonIconOnlyPanel);
            break;
        case ButtonStyle::IconText:
            if (TextControl* label = buttonIconText.get()) label->SetText(text);
            ShowPanel(buttonIconTextPanel);
            break;
        case ButtonStyle::TextOnly:
            if (TextControl* label = buttonTextOnly.get()) label->SetText(text);
            ShowPanel(buttonTextOnlyPanel);
            break;
    }
}

void StandardButton::SetHighlightAnimation(HighlightType highlightType) {
    // Kept because Awake and OnEnable apply the highlight from this field.
    buttonHighlightType = highlightType;
    ApplyHighlight(highlightType);
}

void StandardButton::onFallbackMode(bool fallback) {
    // Other types return here and keep the highlight they have, for instance the one from their
    // row in the look table.
    if (buttonType != ButtonType::BuyWithSupercash) return;
    SetHighlightAnimation(fallback ? HighlightType::NO_HIGHLIGHT : HighlightType::SWIPE_AND_JUMP);
}

void StandardButton::ResetButton() {
    for (auto* panel : {&buttonTextOnlyPanel, &buttonIconTextPanel, &buttonIconOnlyPanel}) {
        if (engine::GameObject* object = panel->get()) object->SetActive(false);
    }
}

// Only switches a panel on and leaves the others as they are, so callers run ResetButton first.
void StandardButton::ShowPanel(const engine::WeakRef<engine::GameObject>& panel) {
    if (engine::GameObject* object = panel.get()) object->SetActive(true);
}

StandardButton* StandardButton::NewInstance(engine::Vector3 position) const {
    return PrefabSource::Clone<StandardButton>(*this, nullptr, position);
}

}  // namespace game
