#include "liveops/messaging/FCMHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> FCMHandler::OnLoaded() {
    ServiceCalls::Record("FCMHandler.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
