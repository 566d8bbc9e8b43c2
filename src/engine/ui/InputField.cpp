#include "engine/ui/InputField.h"

namespace engine {
namespace {
// Cuts after the given number of UTF-8 code points.
std::string_view Limit(std::string_view text, int limit) {
    if (limit <= 0) return text;
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == limit) return text.substr(0, i);
    }
    return text;
}
}  // namespace

void InputField::Set(std::string_view text, bool notify) {
    std::string_view limited = Limit(text, characterLimit);
    if (limited == value) return;
    value = std::string(limited);
    UpdateLabels();
    if (notify) onValueChanged.Invoke(value);
}

void InputField::Type(std::string_view typed) {
    if (!AcceptsInput()) return;
    SetText(value + std::string(typed));
}

void InputField::EndEdit() {
    if (!AcceptsInput()) return;
    onEndEdit.Invoke(value);
}

void InputField::UpdateLabels() {
    if (Text* t = textComponent.get()) t->text = value;
    if (Text* p = placeholder.get()) p->SetEnabled(value.empty());
}

}  // namespace engine
