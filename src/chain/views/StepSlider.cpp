/*
 * Converts the slider's position into an UpgradeFactor and passes it to the subscribed listeners,
 * moving the knob first on each slide. The weak references to slider and knob are checked at each
 * use, so a missing slider reads as factor 0.
 */
#include "chain/views/StepSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace game {

StepSlider::UpgradeFactor StepSlider::GetStepFactor() const {
    const engine::Slider* s = slider.get();
    return static_cast<UpgradeFactor>(static_cast<int32_t>(std::trunc(s ? s->value() : 0.0f)));
}

void StepSlider::OnSlide() {
    PlaceHandle();
    if (changeListener.empty()) return;
    const UpgradeFactor factor = GetStepFactor();
    // A copy: a listener may unsubscribe itself.
    const auto listeners = changeListener;
    for (const auto& [id, listener] : listeners) {
        if (listener) listener(factor);
    }
}

void StepSlider::PlaceHandle() const {
    const engine::Slider* s = slider.get();
    engine::GameObject* knob = handle.get();
    if (!s || !knob) return;
    // Anchored at its share of the slider's width.
    auto& rect = engine::RectTransform::Of(*knob);
    // Value 1 on a range of 0 to 3 is normalized to 1/3, so both anchors sit at a third of the
    // width. The x offset is then cleared, leaving the anchor alone to decide the position.
    const float at = s->normalizedValue();
    rect.SetAnchors({at, 0.5f}, {at, 0.5f});
    rect.SetAnchoredPosition({0, rect.anchoredPosition().y});
}

void StepSlider::SetStepFactor(UpgradeFactor step) {
    if (engine::Slider* s = slider.get()) s->SetValue(static_cast<float>(static_cast<int32_t>(step)));
}

StepSlider::ListenerId StepSlider::Subscribe(UpgradeFactorEvent listener, bool triggerOnSubscribe) {
    // Ids only count up, so an old id cannot remove a newer listener.
    const ListenerId id = nextListener++;
    changeListener.emplace_back(id, listener);
    if (triggerOnSubscribe && listener) listener(GetStepFactor());
    return id;
}

void StepSlider::Unsubscribe(ListenerId listener) {
    changeListener.erase(std::remove_if(changeListener.begin(), changeListener.end(),
                                        [listener](const auto& entry) { return entry.first == listener; }),
                         changeListener.end());
}

}  // namespace game
