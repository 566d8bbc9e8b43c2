#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Animator.h"
#include "engine/ui/WeakRef.h"

namespace game {

// The bar at the factory's gate, which lifts while the wagon comes down.
class QuencholaGateAnimationControl : public engine::Component {
public:
    static constexpr const char* GATE_OPENING = "gate_bar_opening";
    static constexpr const char* GATE_CLOSING = "gate_bar_closing";
    static constexpr float gateAnimationDuration = 3;
    static constexpr float gateClosingAnimationDelay = 0.5f;
    // The bar's picture is a unit square with the bar across its middle, hinged at its left edge,
    // which stays where it was (half a unit left of the gate); it lies this far below the gate.
    static constexpr float BAR_SCALE = 0.55f;
    static constexpr float BAR_Y = -0.2f;

    engine::WeakRef<engine::Animator> gateAnimator;

    // The gate's clips take the step's seconds as their speed.
    void DoOpen(float seconds);
    void DoClose(float seconds);

    // Adds the gate bar with its animator to the object.
    static QuencholaGateAnimationControl* Build(engine::GameObject& object);
};

}  // namespace game
