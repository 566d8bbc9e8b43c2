/*
 * Assembles the object trees of the widgets in code: each builder creates child objects under a
 * given root, attaches images, texts and engine buttons, and stores pointers to them in the
 * widget's component. Small helpers create and place children, the Build functions combine them
 * into one widget, and the Template functions wrap a builder in a named prefab source. Larger
 * widgets reuse smaller ones: the status button holds a simple button and the snackbar a template
 * button. Parts that a widget shows only in some states are mostly created at once and switched
 * inactive, so the component only has to toggle them.
 */
#include "ui/views/widgets/WidgetBuilders.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "ui/views/localisation/BulletPoint.h"
#include "ui/views/localisation/GenericText.h"
#include "ui/views/widgets/BasicElements.h"
#include "ui/views/widgets/CircleControl.h"
#include "ui/views/widgets/DynamicContentButton.h"
#include "ui/views/widgets/GenericGrid.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/IconTextButton.h"
#include "ui/views/widgets/PillButton.h"
#include "ui/views/widgets/PrefabSource.h"
#include "ui/views/widgets/ProgressbarController.h"
#include "ui/views/widgets/SnackbarControl.h"
#include "ui/views/widgets/StandardButton.h"
#include "ui/views/widgets/StatusButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"
#include "ui/views/widgets/TimerComponent.h"
#include "ui/views/widgets/ToggleRow.h"

namespace game::widgets {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// --- layout ---
constexpr Vector2 BUTTON_SIZE{300, 120};
constexpr Vector2 CLOSE_BUTTON_SIZE{90, 90};
// Also the fallback size of the pill button and the width of the headline above a template button,
// so a change here moves those too.
constexpr Vector2 TEMPLATE_BUTTON_SIZE{320, 140};
// Kept positive and negated where it is used, because y grows upwards.
constexpr float TEMPLATE_SHADOW_DROP = 10;
constexpr Vector2 BUBBLE_CORNER_SIZE{48, 48};
constexpr Vector2 CORNER_CIRCLE_SIZE{56, 56};
constexpr Vector2 PILL_SIZE{160, 56};
constexpr Vector2 STATUS_BUTTON_SIZE{1.2f, 1.2f};  // world units
constexpr float SNACKBAR_HEIGHT = 140;
constexpr Vector2 SNACKBAR_ICON_SIZE{100, 100};
constexpr Vector2 SNACKBAR_BUTTON_SIZE{220, 100};
// Taken off on every side, so a panel in a 300 by 120 button ends up 276 by 96.
constexpr float PANEL_INSET = 12;
constexpr Vector2 CIRCLE_SIZE{120, 120};
constexpr float TOUCH_ANIMATION_SECONDS = 0.4f;
constexpr Vector2 TOGGLE_ROW_SIZE{640, 110};
constexpr Vector2 PROGRESSBAR_SIZE{600, 60};
constexpr Vector2 PROGRESSBAR_STAR_SIZE{80, 80};
constexpr float TARGET_REACHED_SECONDS = 0.75f;
constexpr Vector2 TIMER_CELL_SIZE{48, 72};
// Equal to TimerComponent::MIN_DIGITS, so the padded text fills every cell. TimerTemplate hangs a
// unit label on cell 2, so fewer than three cells would break its indexing.
constexpr int TIMER_CELLS = 4;

// The animator a button's attention animation runs on ("HighlightType", "ToggleSelected").
void AddButtonAnimator(GameObject& object) {
    auto* animator = object.AddComponent<engine::Animator>();
    animator->AddState("idle", 1, 0, true);
}

// Makes a child cover a fraction of its parent, given as anchor corners from 0 to 1. Zero offsets
// put the edges exactly on the anchors, so an inset given earlier is dropped.
void SetSpan(GameObject& object, Vector2 min, Vector2 max) {
    auto& rect = RectTransform::Of(object);
    rect.SetAnchors(min, max);
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

// Adds a second, invisible button across the whole root. Its clear image gives the button a
// graphic without showing anything, and the object starts inactive, so it takes no taps until
// something activates it.
engine::Button* AddStandBy(GameObject& root) {
    GameObject& standBy = AddStretched(root, "StandBy");
    auto* image = standBy.AddComponent<engine::Image>();
    image->color = engine::Color::Clear();
    auto* button = standBy.AddComponent<engine::Button>();
    button->targetGraphic = image;
    standBy.SetActive(false);
    return button;
}

engine::SpritePtr Load(const std::string& path) {
    return engine::Sprites::Load(path);
}

// Routes the engine's click to the handler's OnButtonClick. Only the standard and dynamic content
// builders call this; the other builders in this namespace attach no click listener. Calling it
// twice for one button would register the handler twice.
void Bind(engine::Button* button, GenericButton* handler) {
    if (button) button->onClick.AddListener(handler, &GenericButton::OnButtonClick);
}

}  // namespace

// --- parts ---

GameObject& AddStretched(GameObject& parent, const std::string& name, float inset) {
    // The new object is attached to its parent at creation, so the parent's tree holds it and
    // callers get only a reference.
    GameObject* object = GameObject::Create(name, &parent);
    auto& rect = RectTransform::Of(*object);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({inset, inset});
    // The upper right offset is negative because it is measured from the parent's upper right
    // corner; a positive value would push the child outside.
    rect.SetOffsetMax({-inset, -inset});
    return *object;
}

GameObject& AddSized(GameObject& parent, const std::string& name, Vector2 size, Vector2 anchor) {
    GameObject* object = GameObject::Create(name, &parent);
    auto& rect = RectTransform::Of(*object);
    // Both anchors on one point keep the size fixed when the parent is resized. An anchor of {1,
    // 1} puts the child's centre on the parent's upper right corner, so half of its width and
    // height hang outside.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({0, 0});
    return *object;
}

GameObject& AddPlaced(GameObject& parent, const std::string& name, Vector2 size, float x, float y) {
    GameObject& object = AddSized(parent, name, size);
    RectTransform::Of(object).SetAnchoredPosition({x, y});
    return object;
}

engine::Image* AddImage(GameObject& object, const std::string& spritePath) {
    auto* image = object.AddComponent<engine::Image>();
    // With an empty path the image is still attached but no sprite is loaded, which suits parts
    // whose picture the component chooses later.
    if (!spritePath.empty()) image->sprite = Load(spritePath);
    return image;
}

GenericText* AddText(GameObject& object, const std::string& text, float fontSize, bool ignoreI18N) {
    auto* element = object.AddComponent<engine::Text>();
    element->text = text;
    element->fontSize = fontSize;
    // A label usually lies on top of a button face; as a raycast target it would catch the taps
    // meant for the face.
    element->raycastTarget = false;
    auto* control = object.AddComponent<GenericText>();
    // The control has to know its text element before it can show or translate anything, so the
    // wiring happens here and callers only handle the control.
    control->text = element;
    control->ignoreI18N = ignoreI18N;
    return control;
}

engine::Button* AddEngineButton(GameObject& object, const std::string& faceSpritePath) {
    engine::Image* face = AddImage(object, faceSpritePath);
    auto* button = object.AddComponent<engine::Button>();
    // The face image sits on the same object as the button, which is why builders can fetch it
    // afterwards with GetComponent on the face.
    button->targetGraphic = face;
    return button;
}

// The pressable face of a button: a stretched child with the face image, the engine button and the
// attention animator, on a root of the given size.
struct ButtonFace {
    // A reference to the object in the tree, not a copy. The structured bindings at the callers
    // therefore name the real face, and the struct owns nothing.
    GameObject& face;
    engine::Button* engineButton;
};

// A button takes the size its caller laid it out with; the toolkit's own size only when it has none.
void SizeUnlessLaidOut(GameObject& root, Vector2 size) {
    RectTransform& rect = RectTransform::Of(root);
    // A rect counts as laid out only with a fixed anchor point and a positive width and height. A
    // 220 by 100 root with equal anchors keeps its size; a stretched root does not count, even if
    // it fills its parent, and receives the toolkit size as its size delta.
    const bool laidOut = rect.anchorMin() == rect.anchorMax() && rect.sizeDelta().x > 0 && rect.sizeDelta().y > 0;
    if (!laidOut) rect.SetSizeDelta(size);
}

ButtonFace AddButtonFace(GameObject& root, Vector2 size, const std::string& faceSpritePath) {
    SizeUnlessLaidOut(root, size);
    GameObject& face = AddStretched(root, "Button");
    engine::Button* engineButton = AddEngineButton(face, faceSpritePath);
    // The animator goes on the face, not on the root, so its animations act on the face and its
    // children while the root keeps the place its caller gave it.
    AddButtonAnimator(face);
    return {face, engineButton};
}

// --- buttons ---

SimpleButton* BuildSimpleButton(GameObject& root, ButtonType type, bool withStandBy) {
    auto [face, engineButton] = AddButtonFace(root, BUTTON_SIZE, "Buttons/button_blue_top");
    auto* button = root.AddComponent<SimpleButton>();
    button->buttonWrapper = &root;
    button->button = engineButton;
    button->buttonImage = face.GetComponent<engine::Image>();
    // Without the stand-by button the field stays unset, so code using invisibleButton has to
    // allow for its absence.
    if (withStandBy) button->invisibleButton = AddStandBy(root);
    // Inset, so the face's rim shows round the icon; it lets taps through to the face.
    engine::Image* icon = AddImage(AddStretched(face, "Icon", PANEL_INSET), "");
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    button->icon = icon;
    // Called last, when the button, its image and the icon are wired, so that whatever the type
    // changes can reach them.
    button->SetButtonType(type);
    return button;
}

// Builds its face directly instead of through AddButtonFace, so unlike the other buttons it
// carries no animator.
CloseButton* BuildCloseButton(GameObject& root) {
    SizeUnlessLaidOut(root, CLOSE_BUTTON_SIZE);
    GameObject& face = AddStretched(root, "Button");
    engine::Button* engineButton = AddEngineButton(face, "Buttons/close_button");
    auto* button = root.AddComponent<CloseButton>();
    button->buttonWrapper = &root;
    button->button = engineButton;
    button->buttonImage = face.GetComponent<engine::Image>();
    return button;
}

StandardButton* BuildStandardButton(GameObject& root) {
    auto [face, engineButton] = AddButtonFace(root, BUTTON_SIZE, "Buttons/button_plain");
    // Two picture layers over the face's own image. They get no sprite here, so the component can
    // set the lower and upper part separately.
    GameObject& bottom = AddStretched(face, "FaceBottom");
    GameObject& top = AddStretched(face, "FaceTop");

    // Three alternative content panels cover the same area of the face. Each has its own icon or
    // label, so switching the layout means activating one panel and hiding the other two, with no
    // objects rebuilt.
    GameObject& textOnly = AddStretched(face, "TextOnly", PANEL_INSET);
    GameObject& textOnlyLabel = AddStretched(textOnly, "Text");
    GameObject& iconText = AddStretched(face, "IconText", PANEL_INSET);
    GameObject& iconTextIcon = AddStretched(iconText, "Icon");
    // The icon takes the left 35 percent and the label the rest. In a 300 wide button the panel is
    // 276 wide, so the icon gets 96.6 and the label 179.4. Both spans must share the 0.35 border,
    // or they overlap or leave a gap.
    SetSpan(iconTextIcon, {0, 0}, {0.35f, 1});
    GameObject& iconTextLabel = AddStretched(iconText, "Text");
    SetSpan(iconTextLabel, {0.35f, 0}, {1, 1});
    GameObject& iconOnly = AddStretched(face, "IconOnly", PANEL_INSET);
    GameObject& iconOnlyIcon = AddStretched(iconOnly, "Icon");

    auto* button = root.AddComponent<StandardButton>();
    button->buttonWrapper = &root;
    button->button = engineButton;
    button->buttonImage = face.GetComponent<engine::Image>();
    button->buttonImageBottom = AddImage(bottom, "");
    button->buttonImageTop = AddImage(top, "");
    button->buttonTextOnlyPanel = &textOnly;
    button->buttonTextOnly = AddText(textOnlyLabel, "");
    button->buttonIconTextPanel = &iconText;
    button->buttonIcon = AddImage(iconTextIcon, "");
    button->buttonIconText = AddText(iconTextLabel, "");
    button->buttonIconOnlyPanel = &iconOnly;
    button->buttonIconOnly = AddImage(iconOnlyIcon, "");
    // Text only is the starting layout; with all three panels active their contents would be drawn
    // over each other.
    iconText.SetActive(false);
    iconOnly.SetActive(false);
    Bind(engineButton, button);
    return button;
}

// Builds the common frame first and then, depending on the content, adds a companion component to
// the same root. The frame does not know its companion: callers fetch the one they asked for with
// GetComponent, as the snackbar does, and asking for a type other than the one built finds
// nothing.
TemplateButton* BuildTemplateButton(GameObject& root, TemplateContent content) {
    SizeUnlessLaidOut(root, TEMPLATE_BUTTON_SIZE);
    GameObject& shadow = AddStretched(root, "Shadow");
    // Moving a stretched rect shifts it without resizing it, so the shadow keeps the button's size
    // and shows 10 units below its lower edge.
    RectTransform::Of(shadow).SetAnchoredPosition({0, -TEMPLATE_SHADOW_DROP});
    GameObject& face = AddStretched(root, "Button");
    // The face starts without a sprite, because the colour sets loaded further down are handed to
    // the component to choose from.
    engine::Button* engineButton = AddEngineButton(face, "");
    AddButtonAnimator(face);
    GameObject& disabled = AddStretched(face, "Disabled");
    GameObject& contentContainer = AddStretched(face, "Content");
    // The bubble pieces and the circle are centred on the face's upper right corner. The 56 wide
    // circle therefore sticks out by 28 to the right and to the top.
    GameObject& bubbleShadow = AddSized(face, "BubbleCornerShadow", BUBBLE_CORNER_SIZE, {1, 1});
    GameObject& bubbleTop = AddSized(face, "BubbleCornerTop", BUBBLE_CORNER_SIZE, {1, 1});
    GameObject& corner = AddSized(face, "CornerCircle", CORNER_CIRCLE_SIZE, {1, 1});
    GameObject& cornerText = AddStretched(corner, "Text");

    auto* button = root.AddComponent<TemplateButton>();
    button->buttonWrapper = &root;
    button->button = engineButton;
    button->buttonImage = face.GetComponent<engine::Image>();
    button->buttonShadow = AddImage(shadow, "");
    button->contentContainer = &RectTransform::Of(contentContainer);
    button->disabledContainer = &disabled;
    button->bubbleCornerShadow = AddImage(bubbleShadow, "Buttons/Template/bubble_corner_shadow");
    button->bubbleCornerTop = AddImage(bubbleTop, "Buttons/Template/bubble_corner_top");
    button->cornerCircleImage = AddImage(corner, "Buttons/Template/corner_circle_yellow");
    // The circle's text bypasses translation: it is shown as given.
    button->cornerCircleTextControl = AddText(cornerText, "", 28, true);
    button->cornerCircleGreen = Load("Buttons/Template/corner_circle_green");
    // Yellow is also the sprite the circle starts with; both colours are kept so the component can
    // swap them without loading.
    button->cornerCircleYellow = Load("Buttons/Template/corner_circle_yellow");
    // The circle stays hidden, along with its text, until the component has something to show in
    // it.
    corner.SetActive(false);

    const std::string base = "Buttons/Template/";
    button->transparentImage = Load(base + "transparent");
    // Loads the three sprites of one colour into the fields passed by reference. For "slot_red"
    // the paths are Buttons/Template/slot_red_top, slot_red_selected and slot_red_shadow, so a new
    // colour needs files with exactly these endings. The seven calls fetch 21 sprites for each
    // button built.
    auto facade = [&](const std::string& colour, engine::SpritePtr& top, engine::SpritePtr& sel,
                      engine::SpritePtr& sh) {
        top = Load(base + colour + "_top");
        sel = Load(base + colour + "_selected");
        sh = Load(base + colour + "_shadow");
    };
    facade("green", button->greenTopImage, button->greenSelectedImage, button->greenShadowImage);
    facade("orange", button->orangeTopImage, button->orangeSelectedImage, button->orangeShadowImage);
    facade("blue", button->blueTopImage, button->blueSelectedImage, button->blueShadowImage);
    facade("grey", button->greyTopImage, button->greySelectedImage, button->greyShadowImage);
    facade("red", button->redTopImage, button->redSelectedImage, button->redShadowImage);
    facade("slot_red", button->slotRedTopImage, button->slotRedSelectedImage, button->slotRedShadowImage);
    facade("slot_yellow", button->slotYellowTopImage, button->slotYellowSelectedImage,
           button->slotYellowShadowImage);
    button->worldSwitchEllipseTopImage = Load(base + "worldswitch_ellipse_top");
    button->worldSwitchEllipseInactiveTopImage = Load(base + "worldswitch_ellipse_inactive_top");
    button->basicGreyImage = Load(base + "basic_grey");
    button->invisibleButton = AddStandBy(root);

    // Every companion's parts go into the content container, except the headline. None adds no
    // companion and leaves the container empty for the caller to fill.
    switch (content) {
        case TemplateContent::None:
            break;
        case TemplateContent::IconText:
        case TemplateContent::HeadlinedIconText: {
            GameObject& icon = AddStretched(contentContainer, "Icon");
            // The icon keeps to the left two fifths of the container, which is 128 units in a 320
            // wide button.
            SetSpan(icon, {0, 0}, {0.4f, 1});
            GameObject& textContainer = AddStretched(contentContainer, "TextContainer");
            GameObject& label = AddStretched(textContainer, "Text");
            // Both contents share this layout, so the richer companion is handled through its base
            // type for the common fields.
            IconTextButton* companion = content == TemplateContent::IconText
                                            ? root.AddComponent<IconTextButton>()
                                            : root.AddComponent<HeadlinedIconTextButton>();
            companion->contentImage = AddImage(icon, "");
            companion->textControl = AddText(label, "");
            companion->textContainer = &textContainer;
            if (content == TemplateContent::HeadlinedIconText) {
                // The headline hangs on the root, outside the face, so the face's animator does
                // not move it. Its width is the standard 320 even when the caller laid the root
                // out in another size.
                GameObject& headline = AddSized(root, "Headline", {TEMPLATE_BUTTON_SIZE.x, 48}, {0.5f, 1});
                // Raised by 36 from the top edge: at a height of 48 its lower edge lies 12 above
                // the button.
                RectTransform::Of(headline).SetAnchoredPosition({0, 36});
                // The cast is valid because the same condition, HeadlinedIconText, made the object
                // a HeadlinedIconTextButton above. The two conditions must be changed together.
                static_cast<HeadlinedIconTextButton*>(companion)->headlineTextControl =
                    AddText(headline, "", 30, true);
            }
            break;
        }
        case TemplateContent::Icon: {
            GameObject& icon = AddStretched(contentContainer, "Icon", PANEL_INSET);
            auto* companion = root.AddComponent<IconButton>();
            companion->contentImage = AddImage(icon, "");
            break;
        }
        case TemplateContent::Text: {
            GameObject& label = AddStretched(contentContainer, "Text", PANEL_INSET);
            auto* companion = root.AddComponent<TextButton>();
            // The label starts empty, and TextButton's Start passes its own stored text to
            // SetText. The wording therefore belongs in the companion, not in this label.
            companion->textControl = AddText(label, "");
            break;
        }
    }
    return button;
}

PillButton* BuildPillButton(GameObject& root) {
    auto [face, engineButton] = AddButtonFace(root, TEMPLATE_BUTTON_SIZE, "Buttons/pill_button");
    // Both highlight layers are created active, and nothing here chooses between them; that is
    // left to the component, which gets the two objects below.
    GameObject& highlightEnabled = AddStretched(face, "HighlightEnabled");
    AddImage(highlightEnabled, "Buttons/pill_highlight_enabled");
    GameObject& highlightDisabled = AddStretched(face, "HighlightDisabled");
    AddImage(highlightDisabled, "Buttons/pill_highlight_disabled");
    GameObject& label = AddStretched(face, "ButtonText", PANEL_INSET);
    // Centred on the middle of the top edge, so half of its 56 height rises above the button. As a
    // child of the root it stays still while the face is animated.
    GameObject& pill = AddSized(root, "Pill", PILL_SIZE, {0.5f, 1});
    AddImage(pill, "Buttons/pill");
    GameObject& pillLabel = AddStretched(pill, "Text");

    auto* button = root.AddComponent<PillButton>();
    button->buttonWrapper = &root;
    button->button = engineButton;
    button->buttonImage = face.GetComponent<engine::Image>();
    button->buttonText = AddText(label, "");
    button->pillText = AddText(pillLabel, "", 28);
    button->highlightEnabled = &highlightEnabled;
    button->highlightDisabled = &highlightDisabled;
    button->invisibleButton = AddStandBy(root);
    return button;
}

DynamicContentButton* BuildDynamicContentButton(GameObject& root) {
    auto [face, engineButton] = AddButtonFace(root, BUTTON_SIZE, "Buttons/button_plain");
    GameObject& bottom = AddStretched(face, "FaceBottom");
    GameObject& top = AddStretched(face, "FaceTop");
    // An empty panel that callers fill with their own objects through buttonContent; the inset
    // keeps those clear of the face's rim.
    GameObject& content = AddStretched(face, "Content", PANEL_INSET);
    auto* button = root.AddComponent<DynamicContentButton>();
    button->buttonWrapper = &root;
    button->button = engineButton;
    button->buttonImage = face.GetComponent<engine::Image>();
    // Unlike the standard button, both face layers get a blue sprite at once, so the button looks
    // complete without further setup.
    button->buttonImageBottom = AddImage(bottom, "Buttons/button_blue_bottom");
    button->buttonImageTop = AddImage(top, "Buttons/button_blue_top");
    button->buttonContent = &content;
    Bind(engineButton, button);
    return button;
}

StatusButton* BuildStatusButton(GameObject& root, ButtonType type) {
    // The root stays an ordinary world object that carries the StatusButton, while the visible
    // button lives on a child with its own canvas. Hiding buttonUI thus leaves the component's
    // object active.
    GameObject* ui = GameObject::Create("ButtonUI", &root);
    auto* canvas = ui->AddComponent<engine::Canvas>();
    // In world space the canvas is measured in world units, hence the 1.2 by 1.2 size instead of
    // the hundreds used elsewhere.
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    RectTransform::Of(*ui).SetSizeDelta(STATUS_BUTTON_SIZE);
    GameObject& buttonObject = AddStretched(*ui, "StatusButton");
    SimpleButton* inner = BuildSimpleButton(buttonObject, type);
    // The stretched root does not count as laid out, so BuildSimpleButton gave it a 300 by 120
    // size delta, which would make it vastly larger than the 1.2 unit canvas. These three lines
    // must follow that call to make the button fill the canvas again.
    RectTransform::Of(buttonObject).SetAnchors({0, 0}, {1, 1});
    RectTransform::Of(buttonObject).SetOffsetMin({0, 0});
    RectTransform::Of(buttonObject).SetOffsetMax({0, 0});
    auto* status = root.AddComponent<StatusButton>();
    status->buttonUI = ui;
    status->statusButton = inner;
    return status;
}

SnackbarControl* BuildSnackbar(GameObject& root) {
    auto& rect = RectTransform::Of(root);
    // A strip along the parent's lower edge. The width comes from the anchors, so the size delta
    // adds 0 to it, and the pivot on the lower edge makes the 140 height extend upwards instead of
    // half below the edge.
    rect.SetAnchors({0, 0}, {1, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, SNACKBAR_HEIGHT});
    rect.SetAnchoredPosition({0, 0});
    GameObject& background = AddStretched(root, "Background");
    GameObject& icon = AddSized(root, "Icon", SNACKBAR_ICON_SIZE, {0, 0.5f});
    // Half the icon plus the inset gives 62, which leaves a margin of 12 between the icon and the
    // left edge.
    RectTransform::Of(icon).SetAnchoredPosition({SNACKBAR_ICON_SIZE.x / 2 + PANEL_INSET, 0});
    GameObject& label = AddStretched(root, "Text");
    // The text lies between icon and button as a share of the width. At 1080 wide it runs from
    // 194.4 to 669.6, while the icon ends at 112 and the button begins at 848. In a much narrower
    // parent the fixed sizes would run into the text.
    SetSpan(label, {0.18f, 0}, {0.62f, 1});
    GameObject& buttonObject = AddSized(root, "Button", SNACKBAR_BUTTON_SIZE, {1, 0.5f});
    RectTransform::Of(buttonObject).SetAnchoredPosition({-SNACKBAR_BUTTON_SIZE.x / 2 - PANEL_INSET, 0});
    // The fixed anchor and size set above count as laid out, so the button keeps 220 by 100
    // instead of growing to 320 by 140.
    BuildTemplateButton(buttonObject, TemplateContent::Icon);

    auto* snackbar = root.AddComponent<SnackbarControl>();
    snackbar->SnackbarBackgroundLight = Load("Snackbar/snackbar_light");
    snackbar->SnackbarBackgroundDark = Load("Snackbar/snackbar_dark");
    snackbar->SnackbarBackground = AddImage(background, "Snackbar/snackbar_dark");
    snackbar->SnackbarIcon = AddImage(icon, "");
    snackbar->SnackbarText = AddText(label, "", 30, true);
    // Found because the Icon content put an IconButton on this very object; another content type
    // above would leave this reference empty.
    snackbar->SnackbarButton = buttonObject.GetComponent<IconButton>();
    return snackbar;
}

}  // namespace game::widgets

namespace game {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using namespace widgets;

// --- templates of single widgets ---

engine::Prefab ToggleRow::Template() {
    return PrefabSource::Make("ToggleRow", [](GameObject& root) {
        RectTransform::Of(root).SetSizeDelta(widgets::TOGGLE_ROW_SIZE);
        GameObject& icon = AddSized(root, "Image", {80, 80}, {0, 0.5f});
        // The 80 wide icon covers 20 to 100 from the left edge, short of the name, which begins at
        // 115.2 in a 640 wide row.
        RectTransform::Of(icon).SetAnchoredPosition({60, 0});
        GameObject& name = AddStretched(root, "Name");
        RectTransform::Of(name).SetAnchors({0.18f, 0}, {0.75f, 1});
        GameObject& toggleObject = AddSized(root, "Toggle", {140, 70}, {1, 0.5f});
        // The switch covers 480 to 620 in a 640 wide row, and the name ends at 75 percent, which
        // is 480 too. Widening one means narrowing the other.
        RectTransform::Of(toggleObject).SetAnchoredPosition({-90, 0});
        AddImage(toggleObject, "Settings/toggle_background");
        GameObject& check = AddStretched(toggleObject, "Checkmark", 6);
        auto* checkImage = AddImage(check, "Settings/toggle_on");

        auto* row = root.AddComponent<ToggleRow>();
        row->image = AddImage(icon, "");
        row->toggleName = AddText(name, "");
        auto* toggle = toggleObject.AddComponent<engine::Toggle>();
        toggle->graphic = checkImage;
        // The checkmark is the toggle's graphic and starts hidden. Only the image is disabled, so
        // its object stays active and the toggle can show it through the graphic alone.
        checkImage->SetEnabled(false);
        row->toggle = toggle;
    });
}

engine::Prefab BasicElements::Template() {
    return PrefabSource::Make("BasicElements", [](GameObject& root) {
        auto* elements = root.AddComponent<BasicElements>();
        // The element set holds templates, not finished widgets: a bullet point or row appears
        // only when someone makes an instance of one.
        elements->bulletPoint = BulletPoint::Template();
        elements->toggleRow = ToggleRow::Template();
        GameObject* dump = GameObject::Create("Dump", &root);
        // Whatever is parented under this inactive object is hidden with it, without being
        // destroyed.
        dump->SetActive(false);
        elements->dump = dump;
    });
}

engine::Prefab ProgressbarController::Template() {
    return PrefabSource::Make("Progressbar",
                              [](GameObject& root) { Build(root, *root.AddComponent<ProgressbarController>()); });
}

// Creates the parts below the root and wires them into the component passed in. The component is a
// separate argument, so the caller decides which object carries it; the template simply adds one
// to the root.
void ProgressbarController::Build(GameObject& root, ProgressbarController& target) {
    RectTransform::Of(root).SetSizeDelta(widgets::PROGRESSBAR_SIZE);
    GameObject& background = AddStretched(root, "Background");
    GameObject& ghost = AddStretched(root, "Ghost");
    GameObject& highlight = AddStretched(root, "Highlight");
    for (GameObject* part : {&ghost, &highlight}) {
        // Both anchors lie on the left edge, so ghost and highlight start with no width but full
        // height: an empty bar that grows to the right as the right anchor or the width is raised.
        RectTransform::Of(*part).SetAnchors({0, 0}, {0, 1});
        RectTransform::Of(*part).SetOffsetMin({0, 0});
        RectTransform::Of(*part).SetOffsetMax({0, 0});
    }
    GameObject& label = AddSized(highlight, "Text", {200, 50}, {0, 0.5f});
    // With the pivot on its left side the label starts at the bar's left end and extends 200 to
    // the right, readable even while the highlight has no width.
    RectTransform::Of(label).SetPivot({0, 0.5f});
    // Centred on the bar's right end, so half of the 80 wide star reaches beyond it.
    GameObject& star = AddSized(root, "Star", widgets::PROGRESSBAR_STAR_SIZE, {1, 0.5f});
    AddImage(star, "Progressbar/target_star");
    auto* starAnimator = star.AddComponent<engine::Animator>();
    starAnimator->AddState("idle", 1, 0, true);
    starAnimator->AddState(TARGET_REACHED_STATE, widgets::TARGET_REACHED_SECONDS);
    // Sends the star back to idle when the 0.75 second animation is over, so that it can be played
    // again for the next target.
    starAnimator->AddExitTransition(TARGET_REACHED_STATE, "idle");
    GameObject& starLabel = AddStretched(star, "Text");

    ProgressbarController* bar = &target;
    bar->progressbarBackgroundImage = AddImage(background, "");
    bar->progressbarGhostImage = AddImage(ghost, "");
    bar->progressbarHighlightImage = AddImage(highlight, "");
    bar->progressbarGhost = &ghost;
    bar->progressbarHighlight = &highlight;
    // A bar only shows progress: taps go through it to what lies below.
    for (engine::Image* image : {bar->progressbarBackgroundImage.get(), bar->progressbarGhostImage.get(),
                                 bar->progressbarHighlightImage.get(), star.GetComponent<engine::Image>()}) {
        // The star's image was not stored, so it is fetched from its object, and the check covers
        // a missing one. The two labels need no such step, since AddText already turns off their
        // raycast target.
        if (image) image->raycastTarget = false;
    }
    bar->progressbarHighlightText = AddText(label, "", 30, true);
    bar->progressbarStarContainer = &star;
    bar->progressbarStarAnimator = starAnimator;
    bar->progressbarStarText = AddText(starLabel, "", 26, true);
    const std::string base = "Progressbar/";
    // The sprites are only stored here. The three bar images start without one, so a bar shows its
    // style only after the component has picked a background and a matching highlight and ghost.
    bar->beautifulBackground = engine::Sprites::Load(base + "beautiful_background");
    bar->beautifulOrangeHighlight = engine::Sprites::Load(base + "beautiful_orange_highlight");
    bar->beautifulOrangeGhost = engine::Sprites::Load(base + "beautiful_orange_ghost");
    bar->basicBackground = engine::Sprites::Load(base + "basic_background");
    bar->basicBlueHighlight = engine::Sprites::Load(base + "basic_blue_highlight");
    bar->basicBlueGhost = engine::Sprites::Load(base + "basic_blue_ghost");
    bar->basicGreenHighlight = engine::Sprites::Load(base + "basic_green_highlight");
    bar->basicGreenGhost = engine::Sprites::Load(base + "basic_green_ghost");
    bar->basicDarkOrangeHighlight = engine::Sprites::Load(base + "basic_dark_orange_highlight");
    bar->basicDarkOrangeGhost = engine::Sprites::Load(base + "basic_dark_orange_ghost");
}

namespace widgets {

engine::Prefab SimpleButtonTemplate(ButtonType type, bool withStandBy) {
    // The parameters are captured by value, so the builder does not depend on this call still
    // running when it fills a root.
    return PrefabSource::Make("SimpleButton", [type, withStandBy](GameObject& root) {
        BuildSimpleButton(root, type, withStandBy);
    });
}

engine::Prefab CloseButtonTemplate() {
    return PrefabSource::Make("CloseButton", [](GameObject& root) { BuildCloseButton(root); });
}

engine::Prefab StandardButtonTemplate() {
    return PrefabSource::Make("StandardButton", [](GameObject& root) { BuildStandardButton(root); });
}

engine::Prefab TemplateButtonTemplate(TemplateContent content) {
    return PrefabSource::Make("TemplateButton",
                              [content](GameObject& root) { BuildTemplateButton(root, content); });
}

engine::Prefab PillButtonTemplate() {
    return PrefabSource::Make("PillButton", [](GameObject& root) { BuildPillButton(root); });
}

engine::Prefab DynamicContentButtonTemplate() {
    return PrefabSource::Make("DynamicContentButton",
                              [](GameObject& root) { BuildDynamicContentButton(root); });
}

engine::Prefab StatusButtonTemplate(ButtonType type) {
    return PrefabSource::Make("StatusButton", [type](GameObject& root) { BuildStatusButton(root, type); });
}

engine::Prefab SnackbarTemplate() {
    return PrefabSource::Make("Snackbar", [](GameObject& root) { BuildSnackbar(root); });
}

engine::Prefab CircleTemplate() {
    return PrefabSource::Make("Circle", [](GameObject& root) {
        RectTransform::Of(root).SetSizeDelta(CIRCLE_SIZE);
        GameObject& sprite = AddStretched(root, "Sprite");
        // The circle marks a touch and must not catch it, or the tap would never reach the widget
        // below.
        AddImage(sprite, "Effects/touch_circle")->raycastTarget = false;
        // The animator sits on the child, so the animation can scale or fade the sprite while the
        // root stays free to be placed at the touch point.
        auto* animator = sprite.AddComponent<engine::Animator>();
        animator->AddState("idle", 1, 0, true);
        animator->AddState(CircleControl::TOUCH_ANIMATION, TOUCH_ANIMATION_SECONDS);
        auto* circle = root.AddComponent<CircleControl>();
        circle->sprite = &sprite;
    });
}

engine::Prefab VerticalItemGridTemplate() {
    return PrefabSource::Make("VerticalItemGrid", [](GameObject& root) {
        GameObject& wrapper = AddStretched(root, "Wrapper");
        GameObject& grid = AddStretched(wrapper, "Grid", PANEL_INSET);
        auto* layout = grid.AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = 16;
        // The component sits on the root and the hidden wrapper is a child, so the grid can be
        // shown and hidden without deactivating its own component.
        auto* element = root.AddComponent<VerticalItemGrid>();
        element->wrapperPanel = &wrapper;
        element->contentGrid = &grid;
        wrapper.SetActive(false);
    });
}

engine::Prefab TimerTemplate() {
    return PrefabSource::Make("Timer", [](GameObject& root) {
        // Four cells of 48 take 192 units; the further 120 widen the root to 312 and stay free on
        // the left, as the cells are placed from the right edge.
        RectTransform::Of(root).SetSizeDelta({TIMER_CELL_SIZE.x * TIMER_CELLS + 120, TIMER_CELL_SIZE.y});
        auto* timer = root.AddComponent<TimerComponent>();
        timer->backgroundNormalLeft = engine::Sprites::Load("Timer/background_normal_left");
        timer->backgroundNormalRight = engine::Sprites::Load("Timer/background_normal_right");
        timer->backgroundWarningLeft = engine::Sprites::Load("Timer/background_warning_left");
        timer->backgroundWarningRight = engine::Sprites::Load("Timer/background_warning_right");
        // Cells from the right: the first cell is the last digit.
        std::vector<GameObject*> cells;
        for (int i = 0; i < TIMER_CELLS; ++i) {
            GameObject& cell = AddSized(root, "Cell" + std::to_string(i), TIMER_CELL_SIZE, {1, 0.5f});
            // Cell centres lie at -24, -72, -120 and -168 from the right edge, so the cells touch.
            // Index 0 must be the rightmost, because SetTime puts the last digit there.
            RectTransform::Of(cell).SetAnchoredPosition(
                {-(TIMER_CELL_SIZE.x / 2) - TIMER_CELL_SIZE.x * i, 0});
            // The image and the digit are added in the same pass, so one index means the same cell
            // in both lists.
            timer->characterContainer.emplace_back(AddImage(cell, "Timer/cell"));
            GameObject& digit = AddStretched(cell, "Digit");
            timer->characterText.emplace_back(AddText(digit, "0", 40, true));
            cells.push_back(&cell);
        }
        // The first unit labels the left pair of digits, the second the right pair.
        for (int i : {2, 0}) {
            // Each label is centred on the lower right corner of its cell. Cell 2 ends 96 from the
            // right edge, exactly between the two pairs of digits, and cell 0 ends at the edge
            // itself.
            GameObject& unit = AddSized(*cells[static_cast<size_t>(i)], "Unit", {40, 30}, {1, 0});
            // The order 2, 0 fixes the list order that SetUnits relies on; reversing it would swap
            // the two labels.
            timer->unitTexts.emplace_back(AddText(unit, "", 22, true));
        }
    });
}

}  // namespace widgets
}  // namespace game
