#include "liveops/offers/IAPManager.h"

#include "core/state/GameState.h"
#include "core/state/ServiceCalls.h"
#include "engine/Log.h"

namespace game {

IAPManager::IAPManager() { ServiceCalls::Record("new IAPManager"); }

void IAPManager::OnLoaded() { ServiceCalls::Record("IAPManager.OnLoaded"); }

void IAPManager::PurchaseProduct(const InAppStore::Product& product) {
    engine::Log::Info("[IAPManager] Purchase of " + product.id);
    // The manager lives as long as the game; a completion after its end finds no game to grant to.
    InAppStores::Current().Purchase(product.id, [](const InAppStore::PurchaseResult& result) {
        if (GameState* state = GameState::InstanceIfExists(); state && state->IapManager) {
            state->IapManager->AcquirePurchase(result);
        }
    });
}

void IAPManager::AcquirePurchase(const InAppStore::PurchaseResult& result) {
    engine::Log::Info("[IAPManager] Purchase of " + result.productId + " ended " + EnumToString(result.outcome));
}

}  // namespace game
