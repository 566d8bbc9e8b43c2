/*
 * Edits the text of a one-line field and records which field has the keyboard. Typing, deleting
 * and assigning all end in Set, which applies the limit, stores the text, refreshes the labels and
 * only then notifies. Focus is a weak reference kept outside the fields, set by a click and
 * cleared by EndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/ui/UiState.h"
#include "engine/ui/WeakRef.h"

namespace engine {
namespace {
// Cuts after the given number of UTF-8 code points.
std::string_view Limit(std::string_view text, int limit) {
    if (limit <= 0) return text;
    int seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Continuation bytes are not counted, so the cut falls before a lead byte: "aéb" with
        // limit 2 keeps the 3 bytes of "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen++ == limit) return text.substr(0, i);
    }
    return text;
}

struct Focus {
    WeakRef<InputField> field;
};

}  // namespace

InputField* InputField::Focused() {
    InputField* field = detail::UiState<Focus>().field.get();
    return field && field->AcceptsInput() ? field : nullptr;
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button == 0 && AcceptsInput()) detail::UiState<Focus>().field = this;
}

void InputField::Backspace() {
    if (!AcceptsInput() || value.empty()) return;
    size_t cut = value.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    SetText(std::string_view(value).substr(0, cut));
}

void InputField::Set(std::string_view text, bool notify) {
    std::string_view limited = Limit(text, characterLimit);
    // Compared after the cut, so typing into a full field changes nothing and raises no event.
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
    // Cleared before the event, so a listener calling Focused() no longer gets this field.
    if (detail::UiState<Focus>().field.get() == this) detail::UiState<Focus>().field = nullptr;
    onEndEdit.Invoke(value);
}

void InputField::UpdateLabels() {
    if (Text* t = textComponent.get()) t->text = value;
    if (Text* p = placeholder.get()) p->SetEnabled(value.empty());
}

}  // namespace engine
