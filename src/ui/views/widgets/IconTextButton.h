#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/WeakRef.h"
#include "ui/views/localisation/TextControl.h"

namespace game {

class TemplateButton;

// The companion of a template button that gives it an icon and a text. It translates its text itself
// (unless ignoreI18N) and then tells its text element not to translate again.
class IconTextButton : public engine::Component {
public:
    static constexpr float ICON_TEXT_LEFT_EDGE = 0.4f;

    engine::WeakRef<engine::Image> contentImage;
    engine::WeakRef<TextControl> textControl;
    engine::WeakRef<engine::GameObject> textContainer;
    engine::SpritePtr image;
    std::string text;
    bool ignoreI18N = false;

    void SetText(const std::string& value);
    // Shows the icon when there is one; the text then starts at 0.4 of the button's width.
    void SetIcon(engine::SpritePtr sprite);
    void IgnoreI18N(bool ignore) { ignoreI18N = ignore; }
    TemplateButton* GetTemplateButton() const;

protected:
    void Start() override;
    // What is shown: the text translated, unless ignoreI18N.
    std::string ShownText(const std::string& value) const;
};

// An icon-text button with a headline above, shown as given.
class HeadlinedIconTextButton : public IconTextButton {
public:
    engine::WeakRef<TextControl> headlineTextControl;
    std::string headlineText;

    void SetHeadlineText(const std::string& value);

protected:
    void Start() override;
};

}  // namespace game
