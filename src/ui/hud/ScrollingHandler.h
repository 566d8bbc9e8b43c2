#pragma once

#include "core/state/Singleton.h"

namespace game {

// The world scrolling gate.
// Still lacks the three vetoes, the relay of camera bounds and scroll requests, the scroll-bar mode,
// the scrolling state itself and the dialog veto that OnSavegameWasLoaded binds to the dialog registry.
class ScrollingHandler : public Singleton<ScrollingHandler> {
public:
    void OnSavegameWasLoaded();
    // Whether the world is being scrolled; never, until the gate follows the camera.
    bool IsScrolling() const { return false; }
};

}  // namespace game
