/*
 * Records the load call and returns a task that has already completed.
 */
#include "onboarding/guidance/FocusOverlay.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> FocusOverlay::OnLoaded() {
    ServiceCalls::Record("FocusOverlay.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
