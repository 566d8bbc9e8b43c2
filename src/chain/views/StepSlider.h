#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "chain/views/UpgradeModalControl.h"
#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace engine {
class Slider;
}

namespace game {

// The upgrade dialog's factor slider: whole positions 0 to 3, one per UpgradeFactor.
class StepSlider : public engine::Component {
public:
    using UpgradeFactor = UpgradeModalControl::UpgradeFactor;
    using UpgradeFactorEvent = UpgradeModalControl::UpgradeFactorEvent;
    // Names a listener for Unsubscribe (callbacks cannot be compared).
    using ListenerId = int32_t;

    engine::WeakRef<engine::Slider> slider;
    // Optional: the knob, moved to the slider's value.
    engine::WeakRef<engine::GameObject> handle;

    // The slider's value cut toward zero.
    UpgradeFactor GetStepFactor() const;
    // The slider's value-changed callback: the listeners with the factor, in subscription order.
    void OnSlide();
    void SetStepFactor(UpgradeFactor step);
    ListenerId Subscribe(UpgradeFactorEvent listener, bool triggerOnSubscribe);
    void Unsubscribe(ListenerId listener);

protected:
    void Start() override { PlaceHandle(); }

private:
    void PlaceHandle() const;

    std::vector<std::pair<ListenerId, UpgradeFactorEvent>> changeListener;
    ListenerId nextListener = 1;
};

}  // namespace game
