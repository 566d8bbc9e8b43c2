/*
 * Answers item controls from the running game's state, scene registry and wallet environment. Each
 * call looks its source up again and nothing is cached, so controls may ask before the game state
 * or registry exists and get null or an empty template.
 */
#include "economy/items/ItemEnvironment.h"

#include "core/state/GameState.h"
#include "economy/shop/ProductOfferRequests.h"
#include "economy/wallets/WalletEnvironment.h"
#include "engine/Log.h"
#include "liveops/offers/IAPManager.h"
#include "world/startup/LoadedGameObject.h"

namespace game {

// The game state keeps ownership; the caller gets a borrowed pointer and must not delete it.
SupercashCounter* GameItemEnvironment::Supercash() {
    GameState* state = GameState::InstanceIfExists();
    return state ? state->SuperCashCounter.get() : nullptr;
}

ChipsCounter* GameItemEnvironment::Chips() {
    GameState* state = GameState::InstanceIfExists();
    return state ? state->ChipsCounter.get() : nullptr;
}

VIPManager* GameItemEnvironment::Vip() {
    GameState* state = GameState::InstanceIfExists();
    return state ? state->VipManager.get() : nullptr;
}

std::optional<PcId> GameItemEnvironment::ChainOnScreen() const { return WalletEnvironments::Current().ChainOnScreen(); }

engine::Prefab GameItemEnvironment::CardTemplateOf(CardTemplate kind) const {
    LoadedGameObject* registry = LoadedGameObject::InstanceIfExists();
    if (!registry) return {};
    // Any kind other than Premium gets the standard template.
    return kind == CardTemplate::Premium ? registry->itemCardPremiumTemplate : registry->itemCardTemplateNew;
}

void GameItemEnvironment::PurchaseProduct(const InAppStore::Product& product) {
    GameState* state = GameState::InstanceIfExists();
    // Without a store manager the purchase is dropped with a log entry; the caller gets no result
    // to check.
    if (!state || !state->IapManager) {
        engine::Log::Error("[Items] No store manager for the purchase of " + product.id);
        return;
    }
    state->IapManager->PurchaseProduct(product);
}

void GameItemEnvironment::OpenProductOfferModal(const InAppStore::Product& product) {
    ProductOfferRequests::Open(product);
}

}  // namespace game
