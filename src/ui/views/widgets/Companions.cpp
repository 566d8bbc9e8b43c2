/*
 * Lets the button components find the TemplateButton on their own object, and gives TextButton a
 * label that shows the translated text.
 */
#include "ui/localisation/Translator.h"
#include "ui/views/widgets/IconButton.h"
#include "ui/views/widgets/TemplateButton.h"
#include "ui/views/widgets/TextButton.h"

namespace game {

TemplateButton* IconButton::GetTemplateButton() const {
    return gameObject().GetComponent<TemplateButton>();
}

void TextButton::SetText(const std::string& value) {
    // Keeps the untranslated value, even without a label; only the label receives the translation.
    text = value;
    TextControl* label = textControl.get();
    if (!label) return;
    label->SetText(ignoreI18N ? value : Translator::Instance().T(value));
}

TemplateButton* TextButton::GetTemplateButton() const {
    return gameObject().GetComponent<TemplateButton>();
}

}  // namespace game
