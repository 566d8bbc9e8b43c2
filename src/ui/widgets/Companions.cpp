/*
 * Finds the TemplateButton on the buttons' own objects and puts a caption on a text button's
 * label, translated unless ignoreI18N is set.
 */
#include "ui/localisation/Translator.h"
#include "ui/widgets/IconButton.h"
#include "ui/widgets/TemplateButton.h"
#include "ui/widgets/TextButton.h"

namespace game {

TemplateButton* IconButton::GetTemplateButton() const {
    return gameObject().GetComponent<TemplateButton>();
}

void TextButton::SetText(const std::string& value) {
    // Kept untranslated, and kept even when there is no label.
    text = value;
    TextControl* label = textControl.get();
    if (!label) return;
    label->SetText(ignoreI18N ? value : Translator::Instance().T(value));
}

TemplateButton* TextButton::GetTemplateButton() const {
    return gameObject().GetComponent<TemplateButton>();
}

}  // namespace game
