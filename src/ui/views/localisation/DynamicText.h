#pragma once

#include <string>

#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

class IconButton;

// A text whose container rectangle is resized to fit it. Texts given to it are translated (unless
// ignoreI18N), and the translated text is what is shown and measured.
class DynamicText : public TextControl {
public:
    // The shown text element.
    engine::WeakRef<engine::Text> textComponent;
    // The rectangle that is resized; the element's own when not set.
    engine::WeakRef<engine::RectTransform> container;
    float horizontalOffset = 0;
    float verticalOffset = 0;
    float spaceBetween = 0;
    // The shown (translated) text.
    std::string text;
    bool ignoreI18N = false;

    void SetType(TextControlType /*type*/) override {}
    void SetText(const std::string& value) override;
    void SetHighlight(bool highlight) override;
    // Applies to later SetText calls.
    void IgnoreI18N(bool ignore) override { ignoreI18N = ignore; }

    // Applies the element's settings; runs when the element is created and again whenever a builder
    // has changed its settings.
    virtual void initialize() = 0;
    virtual void resize() = 0;

protected:
    void Awake() override { initialize(); }

    std::string Translate(const std::string& value) const;
    engine::RectTransform* ContainerRect() const;
    // The element's layout entry gets the container's size as its preferred size.
    void PublishLayoutSize(engine::Vector2 size);
    // Stretches a text's rectangle over the container, inset from its edges.
    static void SetEdges(engine::Text* element, float left, float right, float top, float bottom);
    // The width of the icon image's rectangle when an icon is configured, else 0.
    static float IconWidth(const engine::SpritePtr& icon, const engine::WeakRef<engine::Image>& iconComponent);
    static void ShowIcon(const engine::WeakRef<engine::Image>& iconComponent, const engine::SpritePtr& sprite);
};

// An icon and a text in one row, within paddings.
class DynamicIconText : public DynamicText {
public:
    // The configured icon; SetIcon shows another without changing it.
    engine::SpritePtr icon;
    engine::WeakRef<engine::Image> iconComponent;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;

    void SetIcon(engine::SpritePtr sprite);
    void initialize() override;
    void resize() override;

    // A new element with this one's settings beside it (under the same parent).
    DynamicIconText* NewInstance() const;
    // An element with an icon and a text, both stretched in a container of its own.
    static engine::Prefab Template();
};

// An icon, then an additional text, then the main text, in one row; the main text may be cut to keep
// the row within maxTextWidth.
class DynamicIconMultiText : public DynamicText {
public:
    engine::WeakRef<engine::Text> additionalTextComponent;
    std::string additionalText;
    engine::Color32 additionalTextColor{0, 0, 0, 255};
    engine::SpritePtr icon;
    engine::WeakRef<engine::Image> iconComponent;
    // Greater than -1: the widest the two texts may be together.
    float maxTextWidth = -1;

    void SetIcon(engine::SpritePtr sprite);
    void SetAdditionalText(const std::string& value);
    void SetAdditionalTextColor(engine::Color32 color);
    void initialize() override;
    void resize() override;

    // The main text's width as of the last resize.
    float MainTextWidth() const { return mainTextWidth; }

    DynamicIconMultiText* NewInstance() const;
    static engine::Prefab Template();

private:
    float mainTextWidth = 0;
};

// The text of an icon button; it never resizes.
class DynamicButtonText : public DynamicText {
public:
    engine::WeakRef<IconButton> iconButton;

    IconButton* GetIconButton() const;
    void initialize() override { SetText(text); }
    void resize() override {}

    DynamicButtonText* NewInstance() const;
    static engine::Prefab Template();
};

}  // namespace game
