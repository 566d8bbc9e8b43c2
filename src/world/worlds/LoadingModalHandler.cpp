/*
 * Records the OnLoaded call with ServiceCalls and hands back an already completed task.
 */
#include "world/worlds/LoadingModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> LoadingModalHandler::OnLoaded() {
    ServiceCalls::Record("LoadingModalHandler.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
