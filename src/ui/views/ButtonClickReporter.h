#pragma once

#include "engine/Rx.h"
#include "services/events/ButtonType.h"

namespace game {

// Every tap on a game button, accepted or on its stand-by button, goes out on one stream; the event
// bus hears them all from here (sound, analytics, onboarding), before the button's own click stream.
class ButtonClickReporter {
public:
    struct Tap {
        ButtonType type = ButtonType::NotDefined;
        // False for a tap on the stand-by button of a disabled button.
        bool interactable = true;
    };

    // The buttons publish here; the stream reports to the bus from its first use on.
    static engine::rx::Subject<Tap>& Taps();
};

}  // namespace game
