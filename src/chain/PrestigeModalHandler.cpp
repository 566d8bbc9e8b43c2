/*
 * Notes the call with ServiceCalls and returns a task that is already complete.
 */
#include "chain/PrestigeModalHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> PrestigeModalHandler::OnLoaded() {
    ServiceCalls::Record("PrestigeModalHandler.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
