#include "onboarding/steps/GlobalOnboarding.h"

#include "core/state/ServiceCalls.h"

namespace game {

GlobalOnboarding::GlobalOnboarding(const std::string& key) : baseKey(key + ".GlobalOnboarding") {
    ServiceCalls::Record("new GlobalOnboarding");
}

engine::Task<void> GlobalOnboarding::OnLoaded() {
    ServiceCalls::Record("GlobalOnboarding.OnLoaded");
    withShopButton = std::make_unique<BoolFromSavegame>(baseKey + ".withShopButton", false, false);
    withInventoryButton = std::make_unique<BoolFromSavegame>(baseKey + ".withInventoryButton", false, false);
    withWorldButton = std::make_unique<BoolFromSavegame>(baseKey + ".withWorldButton", false, false);
    ratedAlready = std::make_unique<BoolFromSavegame>(baseKey + ".ratedAlready", false, false);
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
