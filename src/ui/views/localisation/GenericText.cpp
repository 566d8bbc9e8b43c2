#include "ui/views/localisation/GenericText.h"

#include "ui/localisation/Translator.h"

namespace game::detail {

void TranslatedOnceText::Awake() {
    if (!text) text = gameObject().GetComponent<engine::Text>();
    engine::Text* element = text.get();
    if (!element || ignoreI18N) return;
    std::string translated = Translator::Instance().T(element->text);
    // An untranslated text keeps its element untouched.
    if (translated != element->text) element->text = std::move(translated);
}

void TranslatedOnceText::SetText(const std::string& value) {
    if (engine::Text* element = text.get()) element->text = value;
    onTextChange.OnNext(value);
}

void TranslatedOnceText::SetHighlight(bool highlight) {
    if (engine::Text* element = text.get()) {
        element->outlineColor = engine::Color::Red().WithAlpha(highlight ? 1.0f : 0.0f);
        // A width of its own: the default outline has none, so the red ring would not show.
        if (highlight && element->outlineWidth <= 0) element->outlineWidth = HIGHLIGHT_OUTLINE_WIDTH;
    }
}

}  // namespace game::detail

namespace game {

void GenericText::SetColor(engine::Color32 color) {
    if (engine::Text* element = text.get()) element->color = color.ToColor();
}

}  // namespace game
