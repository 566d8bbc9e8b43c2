/*
 * Keeps a number in a range and reports its changes. Direct values, pointer input and changes of
 * range or rounding all end in Set, which refuses non-finite input, clamps, and invokes the event
 * only when the stored value differs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::Clamp(float value) const {
    // std::clamp needs its lower bound first, so a reversed range such as 10 to 0 is put in order
    // here. Rounding then takes 2.5 to 2 and 3.5 to 4.
    float v = std::clamp(value, std::min(minimum, maximum), std::max(minimum, maximum));
    // The current rounding mode rounds half to even, as the engine's rounding does.
    return whole ? std::nearbyint(v) : v;
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) {
        Log::Warning("Slider '" + gameObject().name() + "': value " + std::to_string(value) + " refused");
        return;
    }
    float v = Clamp(value);
    // Compared after clamping, so dragging on past an end raises no further events.
    if (v == current) return;
    current = v;
    if (notify) onValueChanged.Invoke(current);
}

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Slider '" + gameObject().name() + "': minimum " + std::to_string(value) + " refused");
        return;
    }
    if (value == minimum) return;
    minimum = value;
    // The new limit is stored first, so handlers already see it. With value 2, raising the minimum
    // to 5 moves the value to 5 and reports it.
    Set(current, true);
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Slider '" + gameObject().name() + "': maximum " + std::to_string(value) + " refused");
        return;
    }
    if (value == maximum) return;
    maximum = value;
    Set(current, true);
}

void Slider::SetWholeNumbers(bool value) {
    if (value == whole) return;
    whole = value;
    Set(current, true);
}

float Slider::normalizedValue() const {
    if (std::fabs(maximum - minimum) < 1e-6f) return 0;
    return std::clamp((current - minimum) / (maximum - minimum), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    if (!std::isfinite(value)) return;
    float t = std::clamp(value, 0.0f, 1.0f);
    // Works for a reversed range too: from 10 to 0, 0.25 gives 7.5, which normalizedValue turns
    // back into 0.25.
    SetValue(minimum + (maximum - minimum) * t);
}

void Slider::DragTo(const PointerEventData& data) {
    if (!AcceptsInput() || data.button != 0) return;
    const RectTransform& rt = RectTransform::Of(gameObject());
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, data.position, data.pressEventCamera,
                                                                  local)) {
        return;
    }
    Rect r = rt.rect();
    if (r.width <= 0) return;
    // The rectangle's left edge need not be at 0: in one from -50 to 50, a local x of 0 gives 0.5.
    SetNormalizedValue((local.x - r.xMin()) / r.width);
}

}  // namespace engine
