/*
 * Draws a button from a table of colour facades and applies the settings made in the scene. Awake
 * wires the handlers, then initialize builds the table and passes each stored setting through its
 * own setter, so start-up and later changes take the same path. SetColor is the centre: it picks
 * the sprites from the colour and the selected flag, and SetSelected calls it again to redraw. The
 * setters tolerate absent parts.
 */
#include "ui/views/widgets/TemplateButton.h"

#include "engine/Log.h"
#include "engine/ui/Animator.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/SharedAlike.h"

namespace game {
namespace {

// Switches the whole object of the part on or off, not just the component; a null part is ignored.
void Show(const engine::Component* part, bool shown) {
    if (part) part->gameObject().SetActive(shown);
}

// Before initialize there is no table, so this returns an empty facade whose sprites are null.
// That one is static because the function returns a reference. The index is not checked here:
// SetColor lets only 0 to 9 through.
const TemplateButton::ButtonFacade& FacadeOf(const TemplateButton& button, size_t index) {
    static const TemplateButton::ButtonFacade none{};
    return button.buttonFacades ? (*button.buttonFacades)[index] : none;
}

}  // namespace

void TemplateButton::Awake() {
    WireClickHandler();
    WireStandByHandler();
    initialize();
    // Comes after initialize, so the highlight starts on a button that already has its final look.
    ApplyHighlight(buttonHighlightType);
}

void TemplateButton::initialize() {
    // The position of a row is the number of its ButtonColor, so the order must follow the enum:
    // row 4 is basic grey, and the grey trio in row 9 belongs to COLOR_DISABLED.
    buttonFacades = SharedAlike(ButtonFacades{
        ButtonFacade{greenTopImage, greenSelectedImage, greenShadowImage},
        ButtonFacade{orangeTopImage, orangeSelectedImage, orangeShadowImage},
        ButtonFacade{blueTopImage, blueSelectedImage, blueShadowImage},
        ButtonFacade{redTopImage, redSelectedImage, redShadowImage},
        ButtonFacade{basicGreyImage, nullptr, nullptr},
        ButtonFacade{slotRedTopImage, slotRedSelectedImage, slotRedShadowImage},
        ButtonFacade{slotYellowTopImage, slotYellowSelectedImage, slotYellowShadowImage},
        ButtonFacade{worldSwitchEllipseTopImage, nullptr, nullptr},
        ButtonFacade{worldSwitchEllipseInactiveTopImage, nullptr, nullptr},
        ButtonFacade{greyTopImage, greySelectedImage, greyShadowImage},
    });
    SetColor(color);
    SetContent(content.get());
    SetContentPadding(contentPadding);
    ShowBubbleCorner(showBubbleCorner);
    // Calls SetColor a second time, now with the selected state, and also passes that state to the
    // animator.
    SetSelected(selected);
    // An empty setting leaves the badge as the scene has it; calling the setter with an empty text
    // would hide it.
    if (!cornerCircleText.empty()) SetCornerCircleText(cornerCircleText);
    SetCornerCircleColor(cornerCircleColor);
}

void TemplateButton::SetColor(ButtonColor c) {
    const int value = static_cast<int>(c);
    // These colours have no selected or shadow sprite. COLOR_TRANSPARENT must also be let past the
    // range check, as its value 1000 is no table index.
    const bool special = c == ButtonColor::COLOR_WORLDSWITCH_ELLIPSE ||
                         c == ButtonColor::COLOR_WORLDSWITCH_ELLIPSE_INACTIVE ||
                         c == ButtonColor::COLOR_TRANSPARENT;
    // With ten rows, 9 passes, while 10 or -1 is logged and the old colour stays.
    if (!special && (value < 0 || value >= static_cast<int>(FACADE_COUNT))) {
        engine::Log::Error("TemplateButton '" + gameObject().name() + "': no colour " +
                           std::to_string(value) + "; the colour stays " +
                           std::to_string(static_cast<int>(color)));
        return;
    }
    color = c;
    engine::Image* face = buttonImage.get();
    engine::Image* shadow = buttonShadow.get();
    if (special) {
        if (face) {
            // Transparent is tested first so that 1000 never reaches the table; the two ellipse
            // colours read rows 7 and 8.
            face->sprite = c == ButtonColor::COLOR_TRANSPARENT
                               ? transparentImage
                               : FacadeOf(*this, static_cast<size_t>(value)).top;
        }
        if (shadow) shadow->sprite = transparentImage;
        if (engine::GameObject* disabled = disabledContainer.get()) disabled->SetActive(false);
        return;
    }
    const ButtonFacade& facade = FacadeOf(*this, static_cast<size_t>(value));
    if (engine::GameObject* disabled = disabledContainer.get()) disabled->SetActive(true);
    if (face) face->sprite = selected ? facade.topSelected : facade.top;
    if (shadow) shadow->sprite = facade.shadow;
}

// Null clears the reference but does not detach the previous content. Without a container the
// object is remembered and not moved.
void TemplateButton::SetContent(engine::GameObject* object) {
    content = object;
    engine::RectTransform* container = contentContainer.get();
    if (object && container) object->SetParent(&container->gameObject(), true);
}

void TemplateButton::SetContentPadding(int padding) {
    contentPadding = padding;
    engine::RectTransform* container = contentContainer.get();
    if (!container) return;
    const float p = static_cast<float>(padding);
    // Opposite signs move all four edges inwards: a padding of 12 gives (12, 12) for the minimum
    // corner and (-12, -12) for the maximum.
    container->SetOffsetMin({p, p});
    container->SetOffsetMax({-p, -p});
}

void TemplateButton::ShowBubbleCorner(bool show) {
    showBubbleCorner = show;
    Show(bubbleCornerTop.get(), show);
    Show(bubbleCornerShadow.get(), show);
}

void TemplateButton::SetSelected(bool s) {
    // Stored first, because SetColor reads this field to choose between the normal and the
    // selected face.
    selected = s;
    SetColor(color);
    if (engine::Animator* animator = ButtonAnimator()) animator->SetBool(TOGGLE_SELECTED_PARAMETER, s);
}

// Does not write the cornerCircleText field, so running initialize again brings back the scene's
// text if there is one.
void TemplateButton::SetCornerCircleText(const std::string& text) {
    if (TextControl* label = cornerCircleTextControl.get()) label->SetText(text);
    Show(cornerCircleImage.get(), !text.empty());
}

void TemplateButton::SetCornerCircleColor(CornerCircleColor c) {
    engine::Image* badge = cornerCircleImage.get();
    // Returns before storing, so without a badge image the field keeps its old value.
    if (!badge) return;
    cornerCircleColor = c;
    badge->sprite = c == CornerCircleColor::COLOR_GREEN ? cornerCircleGreen : cornerCircleYellow;
}

void TemplateButton::SetHighlightAnimation(HighlightType highlightType) {
    buttonHighlightType = highlightType;
    ApplyHighlight(highlightType);
}

TemplateButton* TemplateButton::NewInstance() const {
    return PrefabSource::Clone<TemplateButton>(*this);
}

}  // namespace game
