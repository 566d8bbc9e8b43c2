#include "liveops/messaging/MessagingHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

MessagingHandler::MessagingHandler(const std::string& key) : baseKey(key + ".messagingHandler") {
    ServiceCalls::Record("new MessagingHandler");
}

engine::Task<void> MessagingHandler::OnLoaded() {
    ServiceCalls::Record("MessagingHandler.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
