#pragma once

#include <string>

#include "chain/BuildTypes.h"
#include "engine/Rx.h"
#include "liveops/offers/IAPManager.h"

namespace game {

// What a slot's build panel shows, published while the slot wires it; the panel's presenter follows
// every value in order and forwards the taps back to the slot.
struct BuildPanel {
    enum class Button { Left, Middle, Right };
    struct Text {
        Button button;
        std::string text;
    };
    struct Flag {
        Button button;
        bool value;
    };

    // A wiring began: the mode's look, every button pressable, the taps reach the slot.
    engine::rx::Subject<BuildTypes::BuildMode> wired;
    engine::rx::Subject<Text> text;
    engine::rx::Subject<Flag> interactable;
    engine::rx::Subject<Flag> shown;
    // The entitlement whose picture the right button shows.
    engine::rx::Subject<IAPManager::VipPackage> rightIcon;
    // Blue and animated to draw the eye.
    engine::rx::Subject<Button> highlighted;
    engine::rx::Subject<float> progress;
    engine::rx::Subject<std::string> duration;

    // Held for the presenter: its subscriptions end with the slot or the next binding.
    engine::rx::Subscriptions binding;
    // The presenter's click forwarding of the current wiring; ended with the wiring.
    engine::rx::Subscriptions taps;
};

}  // namespace game
