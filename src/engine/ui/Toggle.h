#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// An on/off switch. onValueChanged runs only when the value really changes; a click flips it.
class Toggle : public Selectable, public PointerClickHandler {
public:
    UiEvent<bool> onValueChanged;
    // The check mark: enabled exactly while the toggle is on.
    WeakRef<Graphic> graphic;

    bool isOn() const { return on; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    void Click() {
        if (AcceptsInput()) SetIsOn(!on);
    }
    void OnPointerClick(PointerEventData& data) override {
        if (data.button == 0) Click();
    }

private:
    void Set(bool value, bool notify) {
        if (on == value) return;
        on = value;
        if (Graphic* g = graphic.get()) g->SetEnabled(on);
        if (notify) onValueChanged.Invoke(on);
    }

    bool on = false;
};

}  // namespace engine
