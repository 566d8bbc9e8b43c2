#pragma once

#include <string>
#include <string_view>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. The text shows in textComponent; the placeholder shows while the text is empty.
// onValueChanged runs on every real change, onEndEdit when editing ends. A tap gives it the keyboard:
// the front end types into the field that has it.
class InputField : public Selectable, public PointerClickHandler {
public:
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;
    WeakRef<Text> textComponent;
    WeakRef<Text> placeholder;
    // Most characters (code points) the field takes; 0 for no limit.
    int characterLimit = 0;

    const std::string& text() const { return value; }
    void SetText(std::string_view text) { Set(text, true); }
    void SetTextWithoutNotify(std::string_view text) { Set(text, false); }
    // Typing by the player: appended while the field takes input.
    void Type(std::string_view typed);
    // Removes the last character (code point).
    void Backspace();
    // The player leaves the field.
    void EndEdit();

    void OnPointerClick(PointerEventData& data) override;
    // The field the keyboard types into: the last one tapped while it takes input; null when none.
    static InputField* Focused();

protected:
    void OnEnable() override { UpdateLabels(); }

private:
    void Set(std::string_view text, bool notify);
    void UpdateLabels();

    std::string value;
};

}  // namespace engine
