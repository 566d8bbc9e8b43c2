/*
 * Records the loading call and returns an already completed task, awaiting nothing.
 */
#include "ui/dialogs/AnimationManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> AnimationManager::OnLoaded() {
    ServiceCalls::Record("AnimationManager.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
