/*
 * Implements texts that size their container to their content, with an optional icon and a second
 * text. A setter stores or shows its value and, unless it only changes a colour, calls the virtual
 * resize, which measures the stored text, sizes the container, insets the text rectangles and
 * publishes the size for layout. Template() builds the objects and wires the references before it
 * calls initialize. NewInstance builds a fresh template, copies the settings and then calls
 * initialize again, so the copied settings take effect.
 */
#include "ui/views/localisation/DynamicText.h"

#include <algorithm>

#include "engine/ui/LayoutElement.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/IconButton.h"

namespace game {

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

engine::Text* AddStretchedText(GameObject& parent, const std::string& name) {
    GameObject* object = GameObject::Create(name, &parent);
    RectTransform& rect = RectTransform::Of(*object);
    // Anchors on opposite corners with zero offsets make the text follow the parent's size until
    // SetEdges insets it.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
    return object->AddComponent<engine::Text>();
}

engine::Image* AddIcon(GameObject& parent) {
    GameObject* object = GameObject::Create("Icon", &parent);
    RectTransform& rect = RectTransform::Of(*object);
    // Anchored and pivoted at the middle of the left edge, so a wider icon grows to the right,
    // into the space that resize reserves for it.
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetPivot({0, 0.5f});
    return object->AddComponent<engine::Image>();
}

// The settings every dynamic text shares, for clones.
void CopyCommon(const DynamicText& from, DynamicText& to) {
    // Has to run before the clone's initialize, because the offsets, the spacing and the font size
    // all enter its measurement. The container reference is not copied: a clone must not resize
    // the original's rectangle.
    to.horizontalOffset = from.horizontalOffset;
    to.verticalOffset = from.verticalOffset;
    to.spaceBetween = from.spaceBetween;
    to.text = from.text;
    to.ignoreI18N = from.ignoreI18N;
    if (engine::Text* source = from.textComponent.get()) {
        if (engine::Text* target = to.textComponent.get()) {
            target->fontSize = source->fontSize;
            target->color = source->color;
            target->richText = source->richText;
            target->alignment = source->alignment;
        }
    }
}

template <class T>
T* CloneBeside(const T& original) {
    // Instantiating the template gives the clone text and image objects of its own, so later
    // changes to it do not reach the original.
    GameObject* object = GameObject::Instantiate(T::Template(), original.gameObject().Parent());
    return object->GetComponent<T>();
}

}  // namespace

// --- DynamicText ---

std::string DynamicText::Translate(const std::string& value) const {
    return ignoreI18N ? value : Translator::Instance().T(value);
}

void DynamicText::SetText(const std::string& value) {
    // Stored before resize, which measures this field and not the element's text. It is stored
    // even when there is no text element.
    text = Translate(value);
    if (engine::Text* element = textComponent.get()) element->text = text;
    resize();
}

void DynamicText::SetHighlight(bool highlight) {
    if (engine::Text* element = textComponent.get()) {
        // Switching off only makes the outline transparent. Its width stays, and a width the text
        // already had is never replaced.
        element->outlineColor = engine::Color::Red().WithAlpha(highlight ? 1.0f : 0.0f);
        if (highlight && element->outlineWidth <= 0) element->outlineWidth = HIGHLIGHT_OUTLINE_WIDTH;
    }
}

RectTransform* DynamicText::ContainerRect() const {
    if (RectTransform* rect = container.get()) return rect;
    return &RectTransform::Of(gameObject());
}

void DynamicText::PublishLayoutSize(Vector2 size) {
    // One layout entry is reused across resizes; it is added the first time a size is published.
    auto* entry = gameObject().GetComponent<engine::LayoutElement>();
    if (!entry) entry = gameObject().AddComponent<engine::LayoutElement>();
    entry->preferredWidthValue = size.x;
    entry->preferredHeightValue = size.y;
}

void DynamicText::SetEdges(engine::Text* element, float left, float right, float top, float bottom) {
    if (!element) return;
    RectTransform& rect = element->rectTransform();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({left, bottom});
    // Offsets from the upper right corner point inwards when negative, so insets of right 5 and
    // top 2 become (-5, -2).
    rect.SetOffsetMax({-right, -top});
}

float DynamicText::IconWidth(const engine::SpritePtr& icon, const engine::WeakRef<engine::Image>& iconComponent) {
    engine::Image* image = iconComponent.get();
    // Measures the image's rectangle, not the sprite, so the sprite's own dimensions do not affect
    // the row.
    return icon && image ? image->rectTransform().rect().width : 0.0f;
}

void DynamicText::ShowIcon(const engine::WeakRef<engine::Image>& iconComponent, const engine::SpritePtr& sprite) {
    engine::Image* image = iconComponent.get();
    if (!image) return;
    // A null sprite disables the image and leaves its last sprite in place.
    image->SetEnabled(sprite != nullptr);
    if (sprite) image->sprite = sprite;
}

// --- DynamicIconText ---

void DynamicIconText::initialize() {
    SetText(text);
    SetIcon(icon);
}

void DynamicIconText::SetIcon(engine::SpritePtr sprite) {
    ShowIcon(iconComponent, sprite);
    resize();
}

void DynamicIconText::resize() {
    engine::Text* element = textComponent.get();
    // Without a text element there is nothing to measure, so the container and the layout entry
    // keep their size.
    if (!element) return;
    const float iconWidth = IconWidth(icon, iconComponent);
    const Vector2 preferred = element->GetPreferredValues(text);
    // A text of 100 x 20 with an icon 24 wide, spaceBetween 8, side paddings of 4, top and bottom
    // paddings of 2 and no offsets gives 100 + 24 + 8 + 4 + 4 = 140 by 24. spaceBetween is counted
    // even without an icon.
    const Vector2 size{preferred.x + iconWidth + horizontalOffset + spaceBetween + paddingLeft + paddingRight,
                       preferred.y + verticalOffset + paddingBottom + paddingTop};
    RectTransform* rect = ContainerRect();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    // In the same example the left inset is 24 + 8 + 4 = 36 and the right one 4, which leaves the
    // text its 100 of 140. A horizontalOffset widens the container but no inset, so the text
    // rectangle gets the extra room.
    SetEdges(element, iconWidth + spaceBetween + paddingLeft, paddingRight, paddingTop, paddingBottom);
    PublishLayoutSize(size);
}

DynamicIconText* DynamicIconText::NewInstance() const {
    DynamicIconText* clone = CloneBeside(*this);
    CopyCommon(*this, *clone);
    clone->icon = icon;
    clone->paddingLeft = paddingLeft;
    clone->paddingRight = paddingRight;
    clone->paddingTop = paddingTop;
    clone->paddingBottom = paddingBottom;
    // The icon's size must be in place before initialize, since resize reads the width of the
    // image's rectangle.
    if (engine::Image* from = iconComponent.get()) {
        if (engine::Image* to = clone->iconComponent.get()) to->rectTransform().SetSizeDelta(from->rectTransform().sizeDelta());
    }
    clone->initialize();
    return clone;
}

engine::Prefab DynamicIconText::Template() {
    return {"DynamicIconText", [](GameObject& root) {
                RectTransform::Of(root);
                engine::Image* image = AddIcon(root);
                engine::Text* label = AddStretchedText(root, "Text");
                auto* element = root.AddComponent<DynamicIconText>();
                // Both references are set before initialize; without them the setters would have
                // no element to write to and resize would return early.
                element->iconComponent = image;
                element->textComponent = label;
                element->initialize();
            }};
}

// --- DynamicIconMultiText ---

void DynamicIconMultiText::initialize() {
    // The first three of these setters that resize may run on partly applied settings; SetIcon
    // comes last, so the final layout sees both texts.
    SetText(text);
    SetAdditionalText(additionalText);
    SetAdditionalTextColor(additionalTextColor);
    SetIcon(icon);
}

void DynamicIconMultiText::SetIcon(engine::SpritePtr sprite) {
    ShowIcon(iconComponent, sprite);
    resize();
}

void DynamicIconMultiText::SetAdditionalText(const std::string& value) {
    additionalText = Translate(value);
    if (engine::Text* element = additionalTextComponent.get()) element->text = additionalText;
    resize();
}

void DynamicIconMultiText::SetAdditionalTextColor(engine::Color32 color) {
    additionalTextColor = color;
    // No resize here, because a colour does not change the measured size.
    if (engine::Text* element = additionalTextComponent.get()) element->color = color.ToColor();
}

void DynamicIconMultiText::resize() {
    engine::Text* main = textComponent.get();
    engine::Text* additional = additionalTextComponent.get();
    // Both texts are needed: with either one gone, the container and mainTextWidth keep their last
    // values.
    if (!main || !additional) return;
    const float iconWidth = IconWidth(icon, iconComponent);
    const Vector2 mainSize = main->GetPreferredValues(text);
    const Vector2 additionalSize = additional->GetPreferredValues(additionalText);
    mainTextWidth = mainSize.x;
    // Only the main text gives way. With maxTextWidth 200, a main text of 180 and an additional
    // one of 50, the main text gets 150. The limit covers the two texts alone; the icon, gaps and
    // offset come on top.
    if (maxTextWidth > -1 && mainSize.x + additionalSize.x > maxTextWidth) mainTextWidth = maxTextWidth - additionalSize.x;
    // Continuing with an icon of 24, spaceBetween 8 and no offset, the width is 24 + 16 + 50 + 150
    // = 240. The height follows the taller text.
    const Vector2 size{iconWidth + horizontalOffset + 2 * spaceBetween + additionalSize.x + mainTextWidth,
                       verticalOffset + std::max(mainSize.y, additionalSize.y)};
    RectTransform* rect = ContainerRect();
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.y);
    // Here the additional text is inset by 24 + 8 = 32 on the left and 150 + 8 = 158 on the right,
    // leaving 50. The main text starts at 24 + 50 + 16 = 90 and keeps 150.
    SetEdges(additional, iconWidth + spaceBetween, mainTextWidth + spaceBetween, 0, 0);
    SetEdges(main, iconWidth + additionalSize.x + 2 * spaceBetween, 0, 0, 0);
    PublishLayoutSize(size);
}

DynamicIconMultiText* DynamicIconMultiText::NewInstance() const {
    DynamicIconMultiText* clone = CloneBeside(*this);
    CopyCommon(*this, *clone);
    clone->additionalText = additionalText;
    clone->additionalTextColor = additionalTextColor;
    clone->icon = icon;
    // Copied before initialize, so the clone's first full resize already applies the limit.
    clone->maxTextWidth = maxTextWidth;
    if (engine::Image* from = iconComponent.get()) {
        if (engine::Image* to = clone->iconComponent.get()) to->rectTransform().SetSizeDelta(from->rectTransform().sizeDelta());
    }
    clone->initialize();
    return clone;
}

engine::Prefab DynamicIconMultiText::Template() {
    return {"DynamicIconMultiText", [](GameObject& root) {
                RectTransform::Of(root);
                engine::Image* image = AddIcon(root);
                engine::Text* additional = AddStretchedText(root, "AdditionalText");
                engine::Text* label = AddStretchedText(root, "Text");
                auto* element = root.AddComponent<DynamicIconMultiText>();
                element->iconComponent = image;
                element->additionalTextComponent = additional;
                element->textComponent = label;
                element->initialize();
            }};
}

// --- DynamicButtonText ---

IconButton* DynamicButtonText::GetIconButton() const { return iconButton.get(); }

DynamicButtonText* DynamicButtonText::NewInstance() const {
    // The clone keeps the IconButton its own template made; only the common text settings are
    // copied.
    DynamicButtonText* clone = CloneBeside(*this);
    CopyCommon(*this, *clone);
    clone->initialize();
    return clone;
}

engine::Prefab DynamicButtonText::Template() {
    return {"DynamicButtonText", [](GameObject& root) {
                RectTransform::Of(root);
                auto* button = root.AddComponent<IconButton>();
                engine::Text* label = AddStretchedText(root, "Text");
                auto* element = root.AddComponent<DynamicButtonText>();
                element->iconButton = button;
                element->textComponent = label;
                element->initialize();
            }};
}

}  // namespace game
