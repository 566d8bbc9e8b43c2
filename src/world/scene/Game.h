#pragma once

#include "engine/GameObject.h"

namespace game {

// The camera controller of the game scene: turns drags into vertical camera moves.
// Still lacks the drag handling, the glide, the bounds and the automated scrolls; only the drag flag exists.
class Game : public engine::Component {
public:
    // True while a drag moves the camera.
    bool isScrolling = false;
    bool IsScrolling() const { return isScrolling; }
};

}  // namespace game
