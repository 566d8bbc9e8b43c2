#include "economy/boosts/InventoryManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

InventoryManager::InventoryManager(std::string /*key*/, int32_t /*number*/) {
    ServiceCalls::Record("new InventoryManager");
}

engine::Task<void> InventoryManager::OnLoaded() {
    ServiceCalls::Record("InventoryManager.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
