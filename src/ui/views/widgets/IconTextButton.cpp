/*
 * Lays out a button's icon and text, and optionally a headline, from values kept in the component.
 * SetText and SetIcon store their value before touching the widgets, and Start applies the stored
 * values again, so they may be set before the widgets are there.
 */
#include "ui/views/widgets/IconTextButton.h"

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/TemplateButton.h"

namespace game {

std::string IconTextButton::ShownText(const std::string& value) const {
    return ignoreI18N ? value : Translator::Instance().T(value);
}

void IconTextButton::SetText(const std::string& value) {
    // The untranslated text is kept, so that Start translates the original and not an earlier
    // translation.
    text = value;
    if (TextControl* label = textControl.get()) label->SetText(ShownText(value));
}

void IconTextButton::SetIcon(engine::SpritePtr sprite) {
    image = std::move(sprite);
    // Done before the container check, so the icon is shown or hidden even when the text cannot be
    // laid out.
    if (engine::Image* icon = contentImage.get()) icon->gameObject().SetActive(image != nullptr);
    engine::GameObject* container = textContainer.get();
    if (!container) {
        engine::Log::Error(text);
        engine::Log::Error("!!! ERROR !!! textContainer is null, probably race condition");
        return;
    }
    if (image) {
        if (engine::Image* icon = contentImage.get()) icon->sprite = image;
    }
    auto& rect = engine::RectTransform::Of(*container);
    // With an icon the text spans 0.4 to 1.0 of the container's parent, 60 percent of its width;
    // without one it spans the full width.
    rect.SetAnchorMin({image ? ICON_TEXT_LEFT_EDGE : 0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
}

TemplateButton* IconTextButton::GetTemplateButton() const {
    return gameObject().GetComponent<TemplateButton>();
}

void IconTextButton::Start() {
    SetText(text);
    SetIcon(image);
    // Texts handed down from now on are already translated, by this button.
    if (TextControl* label = textControl.get()) label->IgnoreI18N(true);
}

void HeadlinedIconTextButton::SetHeadlineText(const std::string& value) {
    headlineText = value;
    if (TextControl* label = headlineTextControl.get()) label->SetText(value);
}

void HeadlinedIconTextButton::Start() {
    IconTextButton::Start();
    if (TextControl* label = headlineTextControl.get()) label->SetText(headlineText);
}

}  // namespace game
