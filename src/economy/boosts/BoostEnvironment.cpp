/*
 * Answers the questions of the boost code from the running game's state. Each method looks up the
 * GameState root anew and tests the pointers on its way, so a value asked for before the game is
 * set up comes back neutral (null, false, 0 or none) instead of crashing. Nothing is cached here,
 * and the pointers handed out are borrowed from the game state.
 */
#include "economy/boosts/BoostEnvironment.h"

#include "ads/AdManager.h"
#include "chain/GenericPCMetrics.h"
#include "chain/GenericProductionChain.h"
#include "core/state/GameState.h"
#include "economy/boosts/BoostItemGroup.h"
#include "economy/boosts/InventoryRepository.h"
#include "economy/shop/BuyItemHandler.h"
#include "economy/shop/VIPManager.h"
#include "liveops/offers/IAPManager.h"
#include "engine/Log.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {
namespace {

// GetWorld returns a reference and reports a missing world by throwing; the catch turns that into
// null, so IdleIncome and CashWallet need just one test. Exceptions not derived from
// std::exception still pass through.
GenericWorld* WorldOf(GenericWorldTypes::WorldTheme theme) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    try {
        return &state->worldsHandler->GetWorld(theme);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[Boosts] No world ") + EnumToString(theme) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

BoostItemGroup* GameBoostEnvironment::CurrentLedger() {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    GenericWorld* world = state->worldsHandler->GetCurrentWorld();
    GenericProductionChain* pc = world ? world->GetCurrentPC() : nullptr;
    if (!pc || !pc->metrics) return nullptr;
    return pc->metrics->boosts.get();
}

InventoryRepository* GameBoostEnvironment::Inventory() {
    GameState* state = GameState::InstanceIfExists();
    return state ? state->inventoryRepository.get() : nullptr;
}

bool GameBoostEnvironment::HasVip() const {
    GameState* state = GameState::InstanceIfExists();
    return state && state->VipManager && state->VipManager->HasIncomeBoostForever();
}

engine::rx::Observable<bool> GameBoostEnvironment::AdAvailability() const {
    GameState* state = GameState::InstanceIfExists();
    // Return emits a single false and completes, so a subscriber that came before the ad manager
    // existed has to subscribe again to hear of later changes.
    if (!state || !state->AdManager) return engine::rx::Observable<bool>::Return(false);
    return state->AdManager->AdAvailableChangeAsObservable(true);
}

void GameBoostEnvironment::WatchIncomeBoostAd(std::function<void(bool watched)> done) {
    GameState* state = GameState::InstanceIfExists();
    // On this path done is not called, so a caller must not wait for an answer to free or unlock
    // something.
    if (!state || !state->AdManager) {
        engine::Log::Error("[Boosts] No ad mediator for the income boost");
        return;
    }
    state->AdManager->UserChoseToWatchAd(std::move(done), AdManager::AdContext::AdBoostIncome);
}

engine::rx::Observable<GigaNumber> GameBoostEnvironment::IdleIncome(GenericWorldTypes::WorldTheme theme) const {
    GenericWorld* world = WorldOf(theme);
    // A single 0, not a stream that waits for the world to appear.
    if (!world || !world->worldMetrics) return engine::rx::Observable<GigaNumber>::Return(GigaNumber());
    return world->worldMetrics->idleIncome.ChangeAsObservable(true);
}

MoneyCounter* GameBoostEnvironment::CashWallet(GenericWorldTypes::WorldTheme theme) {
    GenericWorld* world = WorldOf(theme);
    return world && world->worldMetrics ? world->worldMetrics->moneyCounter.get() : nullptr;
}

std::optional<GenericWorldTypes::WorldTheme> GameBoostEnvironment::CurrentWorld() const {
    GameState* state = GameState::InstanceIfExists();
    GenericWorld* world = state && state->worldsHandler ? state->worldsHandler->GetCurrentWorld() : nullptr;
    if (!world) return std::nullopt;
    return world->worldConfig.worldTheme;
}

void GameBoostEnvironment::ShowBottleCapsPrompt(int64_t requiredBottleCaps) {
    GameState* state = GameState::InstanceIfExists();
    // Without a shop handler no prompt appears and the caller is not told.
    BuyItemHandler* prompts = state && state->IapManager ? state->IapManager->GetBuyItemHandler() : nullptr;
    if (prompts) prompts->ShowModalBottleCaps(requiredBottleCaps);
}

}  // namespace game
