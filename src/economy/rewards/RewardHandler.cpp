#include "economy/rewards/RewardHandler.h"

#include "core/state/ServiceCalls.h"

namespace game {

RewardHandler::RewardHandler(const std::string& key, int32_t number)
    : baseKey(key + ".DailyRewardManager." + std::to_string(number)) {
    ServiceCalls::Record("new RewardHandler");
}

engine::Task<void> RewardHandler::OnLoaded() {
    ServiceCalls::Record("RewardHandler.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
