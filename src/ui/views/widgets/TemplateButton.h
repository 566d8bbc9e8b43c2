/*
 * Declares a button whose face, shadow, badge and content are set from scene fields and can be
 * changed at run time. The colour number doubles as an index into a table of facades, which ties
 * together the enum, the array size and the order in which initialize fills the rows. Most setters
 * also store their value in the matching scene field, so a later redraw starts from the current
 * state. The name tables at the end pair each enum value with its text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/values/EnumNames.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

// The coloured button most screens use, drawn from colour facades. Its content (icon, text) comes
// from companion components on the same object (IconTextButton, TextButton, IconButton).
class TemplateButton : public SimpleButton {
public:
    // Values 0 to 9 are row numbers of ButtonFacades. Renumbering or inserting a colour means
    // changing the rows in initialize and the name table below as well.
    enum class ButtonColor : int32_t {
        COLOR_GREEN = 0,
        COLOR_ORANGE = 1,
        COLOR_BLUE = 2,
        COLOR_RED = 3,
        COLOR_BASIC_GREY = 4,
        COLOR_SLOT_RED = 5,
        COLOR_SLOT_YELLOW = 6,
        COLOR_WORLDSWITCH_ELLIPSE = 7,
        COLOR_WORLDSWITCH_ELLIPSE_INACTIVE = 8,
        // Drawn with the grey trio of sprites, not with basicGreyImage, which belongs to
        // COLOR_BASIC_GREY.
        COLOR_DISABLED = 9,
        // Lies far outside the table on purpose of the lookup: SetColor handles it separately with
        // transparentImage.
        COLOR_TRANSPARENT = 1000,
    };
    enum class CornerCircleColor : int32_t { COLOR_YELLOW = 0, COLOR_GREEN = 1 };

    // The sprites for one colour. A sprite may be null where a colour has no such state, as in the
    // ellipse rows. The defaulted comparison goes field by field and makes whole facade arrays
    // comparable too.
    struct ButtonFacade {
        engine::SpritePtr top;
        engine::SpritePtr topSelected;
        engine::SpritePtr shadow;
        bool operator==(const ButtonFacade&) const = default;
    };
    using ButtonFacades = std::array<ButtonFacade, 10>;

    // Has to match the name of the boolean parameter in the button's animator, which SetSelected
    // sets.
    static constexpr const char* TOGGLE_SELECTED_PARAMETER = "ToggleSelected";
    // Derived from the array type, so the range check in SetColor follows when the table grows.
    static constexpr size_t FACADE_COUNT = std::tuple_size_v<ButtonFacades>;

    engine::WeakRef<engine::Image> buttonShadow;
    engine::WeakRef<engine::RectTransform> contentContainer;
    // SetColor switches it on for ordinary colours and off for the ellipse and transparent ones.
    engine::WeakRef<engine::GameObject> disabledContainer;
    engine::WeakRef<engine::Image> bubbleCornerTop;
    engine::WeakRef<engine::Image> bubbleCornerShadow;
    // Hidden when SetCornerCircleText receives an empty text, and shown otherwise.
    engine::WeakRef<engine::Image> cornerCircleImage;
    engine::WeakRef<TextControl> cornerCircleTextControl;
    engine::SpritePtr cornerCircleGreen, cornerCircleYellow;

    // Serves as the face of COLOR_TRANSPARENT and as the shadow of that colour and both ellipse
    // colours.
    engine::SpritePtr transparentImage;
    // The sprites from here on are only the input for the table: assigning one after initialize
    // does not change what SetColor draws until initialize runs again.
    engine::SpritePtr greenTopImage, greenSelectedImage, greenShadowImage;
    engine::SpritePtr orangeTopImage, orangeSelectedImage, orangeShadowImage;
    engine::SpritePtr blueTopImage, blueSelectedImage, blueShadowImage;
    engine::SpritePtr greyTopImage, greySelectedImage, greyShadowImage;
    engine::SpritePtr redTopImage, redSelectedImage, redShadowImage;
    engine::SpritePtr slotRedTopImage, slotRedSelectedImage, slotRedShadowImage;
    engine::SpritePtr slotYellowTopImage, slotYellowSelectedImage, slotYellowShadowImage;
    engine::SpritePtr worldSwitchEllipseTopImage;
    engine::SpritePtr worldSwitchEllipseInactiveTopImage;
    engine::SpritePtr basicGreyImage;

    // Scene settings applied by initialize.
    engine::WeakRef<engine::GameObject> content;
    // Distance from each edge of the content container, the same on all four sides.
    int contentPadding = 0;
    // Holds the last accepted colour; a refused value never gets here.
    ButtonColor color = ButtonColor::COLOR_GREEN;
    bool showBubbleCorner = false;
    bool selected = false;
    // Read by initialize only; later calls to SetCornerCircleText leave it unchanged.
    std::string cornerCircleText;
    CornerCircleColor cornerCircleColor = CornerCircleColor::COLOR_YELLOW;

    // Filled by initialize from the sprites above; buttons built alike share theirs. None before.
    std::shared_ptr<const ButtonFacades> buttonFacades;
    // Applied in Awake and again on every enable, so the highlight returns after the button was
    // hidden.
    HighlightType buttonHighlightType = HighlightType::NO_HIGHLIGHT;

    // Fills the facades and applies the scene settings.
    virtual void initialize();
    // Valid colours are 0 to 9 and 1000; another value is refused with a log line.
    void SetColor(ButtonColor c);
    // Puts the object under the content container and remembers it; null only clears the
    // reference.
    void SetContent(engine::GameObject* object);
    void SetContentPadding(int padding);
    void ShowBubbleCorner(bool show);
    // Redraws the face in the current colour, so it needs no separate SetColor call.
    void SetSelected(bool s);
    // Shown as given; an empty text hides the badge.
    void SetCornerCircleText(const std::string& text);
    // Any value other than COLOR_GREEN gives the yellow badge.
    void SetCornerCircleColor(CornerCircleColor c);
    void SetHighlightAnimation(HighlightType highlightType) override;
    // A copy of this button's template object (no position).
    TemplateButton* NewInstance() const;

protected:
    void Awake() override;
    void OnEnable() override { ApplyHighlight(buttonHighlightType); }
};

template <>
struct EnumNames<TemplateButton::ButtonColor> {
    using E = TemplateButton::ButtonColor;
    // Each entry carries its own value, which matters because the numbers jump from 9 to 1000 and
    // a position could not stand for the colour.
    static constexpr EnumEntry<E> entries[] = {
        {E::COLOR_GREEN, "COLOR_GREEN"},
        {E::COLOR_ORANGE, "COLOR_ORANGE"},
        {E::COLOR_BLUE, "COLOR_BLUE"},
        {E::COLOR_RED, "COLOR_RED"},
        {E::COLOR_BASIC_GREY, "COLOR_BASIC_GREY"},
        {E::COLOR_SLOT_RED, "COLOR_SLOT_RED"},
        {E::COLOR_SLOT_YELLOW, "COLOR_SLOT_YELLOW"},
        {E::COLOR_WORLDSWITCH_ELLIPSE, "COLOR_WORLDSWITCH_ELLIPSE"},
        {E::COLOR_WORLDSWITCH_ELLIPSE_INACTIVE, "COLOR_WORLDSWITCH_ELLIPSE_INACTIVE"},
        {E::COLOR_DISABLED, "COLOR_DISABLED"},
        {E::COLOR_TRANSPARENT, "COLOR_TRANSPARENT"},
    };
};

template <>
struct EnumNames<TemplateButton::CornerCircleColor> {
    // A new badge colour needs an entry here as well as a branch in SetCornerCircleColor.
    static constexpr EnumEntry<TemplateButton::CornerCircleColor> entries[] = {
        {TemplateButton::CornerCircleColor::COLOR_YELLOW, "COLOR_YELLOW"},
        {TemplateButton::CornerCircleColor::COLOR_GREEN, "COLOR_GREEN"},
    };
};

}  // namespace game
