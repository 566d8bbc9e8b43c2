#pragma once

#include "engine/GameObject.h"
#include "engine/Task.h"

namespace game {

// The root of the heads-up display in the game scene.
// Still lacks the top, bottom, notification and scroll bars with their logics, SetCurrentView and
// SetProductionChain.
class UIOverlay : public engine::Component {
public:
    // Complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
