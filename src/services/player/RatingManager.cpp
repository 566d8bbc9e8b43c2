#include "services/player/RatingManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

engine::Task<void> RatingManager::OnLoaded() {
    ServiceCalls::Record("RatingManager.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
