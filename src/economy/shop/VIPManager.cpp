#include "economy/shop/VIPManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

VIPManager::VIPManager() { ServiceCalls::Record("new VIPManager"); }

engine::Task<void> VIPManager::OnLoaded() {
    ServiceCalls::Record("VIPManager.OnLoaded");
    hasPermanentIncomeBoost = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentIncomeBoost", false, false);
    hasPermanentIdleCashBoost = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentIdleCashBoost", false, false);
    hasPermanentVIP = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentVIP", false, false);
    hasPermanentNoWaitingTimes = std::make_unique<BoolFromSavegame>(baseKey + ".hasPermanentNoWaitingTimes", false, false);
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
