#pragma once

#include "engine/GameObject.h"
#include "engine/Task.h"

namespace game {

// The onboarding focus overlay of the game scene.
// Still lacks: the focus ring and what the onboarding steps ask of it.
class FocusOverlay : public engine::Component {
public:
    // Does nothing else; complete when returned.
    engine::Task<void> OnLoaded();
};

}  // namespace game
