/*
 * Builds the onboarding overlay under a canvas and hands out its ring and pointer. Build puts the
 * overlay and a Guidance on one object and subscribes both widgets to that Guidance, so requests
 * published there reach them. The static getters look the overlay up through GameState on each
 * call and keep nothing themselves.
 */
#include "onboarding/views/FocusOverlay.h"

#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "onboarding/guidance/Guidance.h"
#include "onboarding/views/FocusPointer.h"
#include "onboarding/views/FocusRing.h"
#include "onboarding/views/TutorialSceneView.h"
#include "ui/views/widgets/WidgetBuilders.h"

namespace game {

engine::Task<void> FocusOverlay::OnLoaded() {
    // The start-up journal still lists this stage.
    ServiceCalls::Record("FocusOverlay.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

FocusRing* FocusOverlay::GetFocusRing() const {
    return focusRing.get();
}

FocusPointer* FocusOverlay::GetFocusPointer() const {
    return focusPointer.get();
}

// Null also when the state exists but its overlay reference is empty, so callers must check the
// result.
FocusOverlay* FocusOverlay::Current() {
    GameState* state = GameState::InstanceIfExists();
    return state ? state->focusOverlay.get() : nullptr;
}

FocusRing* FocusOverlay::CurrentRing() {
    FocusOverlay* overlay = Current();
    return overlay ? overlay->GetFocusRing() : nullptr;
}

FocusPointer* FocusOverlay::CurrentPointer() {
    FocusOverlay* overlay = Current();
    return overlay ? overlay->GetFocusPointer() : nullptr;
}

FocusOverlay* FocusOverlay::Build(engine::GameObject& canvas) {
    // The tutorial asks the scene for what the ring and the hand aim at.
    TutorialSceneView::Install();
    engine::GameObject& root = widgets::AddStretched(canvas, "FocusOverlay");
    auto* overlay = root.AddComponent<FocusOverlay>();
    auto* guidance = root.AddComponent<Guidance>();
    FocusRing* ring = FocusRing::Build(widgets::AddStretched(root, "FocusRing"));
    FocusPointer* pointer = FocusPointer::Build(widgets::AddStretched(root, "FocusPointer"));
    // Both widgets subscribe before the guidance becomes the current one, so a request made
    // through the current guidance finds its listeners in place.
    ring->Follow(*guidance);
    pointer->Follow(*guidance);
    overlay->focusRing = ring;
    overlay->focusPointer = pointer;
    // The overlay built last is the one on screen.
    Guidance::SetCurrent(guidance);
    return overlay;
}

}  // namespace game
