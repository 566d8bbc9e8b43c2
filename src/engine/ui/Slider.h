#pragma once

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A value between a minimum and a maximum, dragged left to right across the slider's rectangle.
// The value is clamped to the range (given either way round) and, with wholeNumbers, rounded half to
// even as the engine rounds. onValueChanged runs only on real changes; changing the range or the rounding
// re-applies the value and may report it.
class Slider : public Selectable, public PointerDownHandler, public DragHandler {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return minimum; }
    float maxValue() const { return maximum; }
    bool wholeNumbers() const { return whole; }
    float value() const { return current; }
    // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
    float normalizedValue() const;

    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);
    // Non-finite values are refused with a log line.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& data) override { DragTo(data); }
    void OnDrag(PointerEventData& data) override { DragTo(data); }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void DragTo(const PointerEventData& data);

    float minimum = 0;
    float maximum = 1;
    bool whole = false;
    float current = 0;
};

}  // namespace engine
