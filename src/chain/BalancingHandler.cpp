#include "chain/BalancingHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> BalancingHandler::OnLoaded() {
    ServiceCalls::Record("BalancingHandler.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
