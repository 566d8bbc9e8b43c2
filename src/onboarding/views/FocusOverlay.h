#pragma once

#include "engine/GameObject.h"
#include "engine/Task.h"
#include "engine/ui/WeakRef.h"

namespace game {

class FocusPointer;
class FocusRing;

// The onboarding's focus overlay of the game scene: one focus ring and one hand pointer on a
// screen-space canvas above the chain scene, shared by all guidance.
class FocusOverlay : public engine::Component {
public:
    // Set by the builder.
    engine::WeakRef<FocusRing> focusRing;
    engine::WeakRef<FocusPointer> focusPointer;

    // Nothing to prepare; complete when returned.
    engine::Task<void> OnLoaded();
    FocusRing* GetFocusRing() const;
    FocusPointer* GetFocusPointer() const;

    // The overlay of the running game (GameState.focusOverlay); null without a game scene.
    static FocusOverlay* Current();
    static FocusRing* CurrentRing();
    static FocusPointer* CurrentPointer();

    // Builds the overlay with its ring and pointer over the whole of the canvas; the ring is drawn
    // below the pointer.
    static FocusOverlay* Build(engine::GameObject& canvas);
};

}  // namespace game
