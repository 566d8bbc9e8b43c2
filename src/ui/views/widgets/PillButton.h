#pragma once

#include <string>

#include "ui/views/localisation/TextControl.h"
#include "ui/views/widgets/GenericButton.h"

namespace game {

// The upgrade button of the upgrade, prestige and beach dialogs: the pill shows the cost, the button
// text the step. Both texts are shown as given.
class PillButton : public SimpleButton {
public:
    engine::WeakRef<TextControl> pillText;
    engine::WeakRef<TextControl> buttonText;
    engine::WeakRef<engine::GameObject> highlightDisabled;
    engine::WeakRef<engine::GameObject> highlightEnabled;

    void SetPillText(const std::string& text) {
        if (TextControl* label = pillText.get()) label->SetText(text);
    }
    void SetButtonText(const std::string& text) {
        if (TextControl* label = buttonText.get()) label->SetText(text);
    }
    TextControl* GetPillText() const { return pillText.get(); }
    TextControl* GetButtonText() const { return buttonText.get(); }
    // Both highlights are shown together and hidden together.
    void ShowHighlight(bool show) {
        if (engine::GameObject* o = highlightEnabled.get()) o->SetActive(show);
        if (engine::GameObject* o = highlightDisabled.get()) o->SetActive(show);
    }

protected:
    void Awake() override {
        WireClickHandler();
        WireStandByHandler();
    }
};

}  // namespace game
