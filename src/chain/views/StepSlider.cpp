#include "chain/views/StepSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Slider.h"

namespace game {

StepSlider::UpgradeFactor StepSlider::GetStepFactor() const {
    const engine::Slider* s = slider.get();
    return static_cast<UpgradeFactor>(static_cast<int32_t>(std::trunc(s ? s->value() : 0.0f)));
}

void StepSlider::OnSlide() {
    if (changeListener.empty()) return;
    const UpgradeFactor factor = GetStepFactor();
    // A copy: a listener may unsubscribe itself.
    const auto listeners = changeListener;
    for (const auto& [id, listener] : listeners) {
        if (listener) listener(factor);
    }
}

void StepSlider::SetStepFactor(UpgradeFactor step) {
    if (engine::Slider* s = slider.get()) s->SetValue(static_cast<float>(static_cast<int32_t>(step)));
}

StepSlider::ListenerId StepSlider::Subscribe(UpgradeFactorEvent listener, bool triggerOnSubscribe) {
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
