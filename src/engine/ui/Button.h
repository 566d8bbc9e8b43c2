#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// The engine button: a click that reaches it while it accepts input raises onClick.
class Button : public Selectable, public PointerClickHandler {
public:
    UiEvent<> onClick;

    // A press as the player would make it (tests, scripted input); ignored while the button takes no input.
    void Click() {
        if (AcceptsInput()) onClick.Invoke();
    }
    void OnPointerClick(PointerEventData& data) override {
        if (data.button == 0) Click();
    }
};

}  // namespace engine
