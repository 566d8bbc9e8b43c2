#include "economy/shop/ShopManager.h"

#include "core/state/ServiceCalls.h"

namespace game {

ShopManager::ShopManager() { ServiceCalls::Record("new ShopManager"); }

engine::Task<void> ShopManager::OnLoaded() {
    ServiceCalls::Record("ShopManager.OnLoaded");
    return engine::Task<void>::CompletedTask();
}

}  // namespace game
