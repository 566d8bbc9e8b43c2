#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/WeakRef.h"

namespace engine {
class Animator;
}

namespace game {

class DynamicIconText;
class ProgressbarControl;

// One cash pop-up over the truck; it goes away once its animation has played.
class CollectingAnimationControl : public engine::Component {
public:
    static constexpr const char* COLLECTING_STATE = "collecting";
    static constexpr float COLLECTING_CLIP_SECONDS = 1.0f;
    // How long a pop-up stays after its animation.
    static constexpr double LINGER_SECONDS = 0.5;

    engine::WeakRef<engine::Animator> collectingAnimator;
    engine::WeakRef<DynamicIconText> collectingText;

    static engine::Prefab Template();

protected:
    void Start() override;
};

// Where the cash pop-ups rise from.
class CollectingContainer : public engine::Component {
public:
    engine::Prefab collectingAnimationPrefab;
    engine::WeakRef<engine::GameObject> container;

    // A pop-up with the text and the cash icon at the container's place.
    void Collect(const std::string& text);
};

// The filling machine: its progress bar, the conveyor, the truck and the cash pop-ups.
class ShipProducts : public engine::Component {
public:
    static constexpr float TRUCK_ANIMATION_DURATION = 3.0f;
    static constexpr float BEND_ANIMATION_DURATION = 7.333333f;
    static constexpr const char* CONVEYOR_STATE = "ConveyorAnimation";
    static constexpr const char* TRUCK_STATE = "truck_driving";

    engine::WeakRef<ProgressbarControl> shippingProgress;
    engine::WeakRef<engine::GameObject> container;
    engine::WeakRef<engine::Animator> conveyorBeltAnimation;
    engine::WeakRef<engine::Animator> truckAnimator;
    engine::WeakRef<CollectingContainer> collectingContainer;
    engine::WeakRef<engine::GameObject> collectingAnimationContainer;
    float truckAnimationDuration = TRUCK_ANIMATION_DURATION;
    float bendAnimationDuration = BEND_ANIMATION_DURATION;

    void DoBendAnimation(float seconds);
    void DoTruckAnimation(float seconds);
    void DoCollectingAnimation(const std::string& text);
    void Show(bool show);

    static ShipProducts* Build(engine::GameObject& root);

protected:
    void Start() override;
};

}  // namespace game
