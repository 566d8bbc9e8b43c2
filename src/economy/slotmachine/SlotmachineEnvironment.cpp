/*
 * Connects the slot machine to the running game by forwarding its calls to the services that hold
 * the answers. Services are looked up anew at each call and nothing is stored here, so one that
 * appears or is replaced later is picked up by the next call. Where the chain, world, tracker or
 * shop is missing, the result is null, a default value or no action.
 */
#include "economy/slotmachine/SlotmachineEnvironment.h"

#include "chain/EntityEnvironment.h"
#include "core/state/GameState.h"
#include "economy/shop/ShopManager.h"
#include "economy/wallets/BuyMorePrompt.h"
#include "economy/wallets/WalletEnvironment.h"
#include "engine/Log.h"
#include "services/analytics/StatisticsTracking.h"
#include "supervisors/SupervisorCohortControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"
#include "world/worlds/WorldMetrics.h"

namespace game {

ChipsCounter* GameSlotmachineEnvironment::Chips() { return EntityEnvironments::Current().Chips(); }

SupercashCounter* GameSlotmachineEnvironment::Supercash() { return EntityEnvironments::Current().Supercash(); }

MoneyCounter* GameSlotmachineEnvironment::CashOnScreen() {
    const std::optional<PcId> pc = ChainOnScreen();
    return pc ? EntityEnvironments::Current().WorldCash(*pc) : nullptr;
}

std::optional<PcId> GameSlotmachineEnvironment::ChainOnScreen() const {
    return WalletEnvironments::Current().ChainOnScreen();
}

// Follows the path from game state to worlds handler, current world and metrics; a missing link at
// any step gives a default GigaNumber, so this can be called before a world exists.
GigaNumber GameSlotmachineEnvironment::IdleIncomeOnScreen() const {
    GameState* state = GameState::InstanceIfExists();
    GenericWorld* world = state && state->worldsHandler ? state->worldsHandler->GetCurrentWorld() : nullptr;
    if (!world || !world->worldMetrics) return GigaNumber();
    return world->worldMetrics->idleIncome.Value();
}

SupervisorCohortControl* GameSlotmachineEnvironment::FarmCohortOnScreen() {
    const std::optional<PcId> pc = ChainOnScreen();
    return pc ? SupervisorCohortControl::Of(*pc, SupervisorModel::ApplicationField::Farm) : nullptr;
}

void GameSlotmachineEnvironment::RaiseEvent(const GameEvent& e) { WalletEnvironments::Current().RaiseEvent(e); }

void GameSlotmachineEnvironment::LogClickOnObject(const std::string& name) {
    if (StatisticsTracking* tracking = StatisticsTracking::Instance()) tracking->LogClickOnObject(name);
}

// Sends two records per spin; a bet of 5 adds the text "slotmachine_spin_5".
void GameSlotmachineEnvironment::LogSpin(int32_t bet) {
    StatisticsTracking* tracking = StatisticsTracking::Instance();
    if (!tracking) return;
    tracking->LogSlotmachineSpin(GameEvent(GameEvent::EventType::SlotmachineSpin, GameEvent::EventClass::GameEvent));
    tracking->LogText("slotmachine_spin_" + std::to_string(bet));
}

void GameSlotmachineEnvironment::CountSpin() {
    GameState* state = GameState::InstanceIfExists();
    if (state && state->numberOfSlotmachineSpins)
        state->numberOfSlotmachineSpins->SetValue(state->numberOfSlotmachineSpins->Value() + 1);
}

// Both conditions must hold; without internet the answer is no even when packs are otherwise
// buyable.
bool GameSlotmachineEnvironment::CanBuyChips() const {
    return BuyMorePrompts::Current().BuyChipsPossible() && WalletEnvironments::Current().InternetAvailable();
}

void GameSlotmachineEnvironment::ShowChipsPrompt(int64_t needed) { BuyMorePrompts::Current().ShowModalChips(needed); }

// The state and its shop are tested together, so either one missing ends in the warning.
void GameSlotmachineEnvironment::OpenChipsShop() {
    GameState* state = GameState::InstanceIfExists();
    ShopManager* shop = state ? state->ShopManagement.get() : nullptr;
    if (!shop) {
        engine::Log::Warning("[Slotmachine] No shop to open for chips");
        return;
    }
    shop->OpenShop(ShopManager::ShopSection::Chips);
}

}  // namespace game
