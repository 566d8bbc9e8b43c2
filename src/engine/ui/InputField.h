#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A one-line text entry. The text shows in textComponent; the placeholder shows while the text is empty.
// onValueChanged runs on every real change, onEndEdit when editing ends.
class InputField : public Selectable {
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
    // The player leaves the field.
    void EndEdit();

protected:
    void OnEnable() override { UpdateLabels(); }

private:
    void Set(std::string_view text, bool notify);
    void UpdateLabels();

    std::string value;
};

}  // namespace engine
