/*
 * Answers the beach's questions from the running game. Each lookup starts anew at the game state
 * or a service instance and keeps nothing between calls. Where the game state or one of its parts
 * is absent, lookups give null, the ad stream gives false and actions do nothing.
 */
#include "entities/beach/BeachEnvironment.h"

#include <stdexcept>

#include "chain/GenericPCMetrics.h"
#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "core/state/InfoBanners.h"
#include "economy/shop/VIPManager.h"
#include "economy/slotmachine/SlotmachineHandler.h"
#include "engine/Log.h"
#include "liveops/remoteconfig/FeatureToggles.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "services/analytics/StatisticsTracking.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// Finds the chain by its world and then its theme; null without a game state or world handler.
GenericProductionChain* ChainOf(const PcId& pcId) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    // An unknown world or theme that surfaces as out_of_range becomes null, so callers need a null
    // check and no handler of their own.
    try {
        return state->worldsHandler->GetWorld(pcId).GetPC(pcId.pcTheme);
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

}  // namespace

LargeNumber* GameBeachEnvironment::IdleIncome(const PcId& pcId) {
    GenericProductionChain* chain = ChainOf(pcId);
    // The pointer leads into the chain's own metrics, so it must not be used after they are gone.
    return chain && chain->metrics ? &chain->metrics->idleIncome : nullptr;
}

Bool* GameBeachEnvironment::RevealFlag(const PcId& pcId, BeachFlag flag) {
    // The cast gives null both for a missing chain and for one of another kind, which has no
    // standard onboarding to read.
    auto* chain = dynamic_cast<StandardProductionChain*>(ChainOf(pcId));
    StandardPCOnboarding* onboarding = chain ? chain->standardOnboarding : nullptr;
    if (!onboarding) return nullptr;
    // Points at the owning pointer rather than at the flag, since that owner may still be empty;
    // the return then yields null. A new enum value needs its own case, or it reads as null too.
    std::unique_ptr<BoolFromSavegame>* value = nullptr;
    switch (flag) {
        case BeachFlag::withBeachSeller: value = &onboarding->withBeachSeller; break;
        case BeachFlag::withStreetLamps: value = &onboarding->withStreetLamps; break;
        case BeachFlag::withSunshades: value = &onboarding->withSunshades; break;
        case BeachFlag::withBall: value = &onboarding->withBall; break;
        case BeachFlag::withBeachSign: value = &onboarding->withBeachSign; break;
        case BeachFlag::withBeachPeople: value = &onboarding->withBeachPeople; break;
        case BeachFlag::withSlotMachine: value = &onboarding->withSlotMachine; break;
    }
    return value ? value->get() : nullptr;
}

Bool* GameBeachEnvironment::PermanentVip() {
    GameState* state = GameState::InstanceIfExists();
    // Null also while the shop exists but its flag has not been made.
    return state && state->VipManager ? state->VipManager->hasPermanentVIP.get() : nullptr;
}

engine::rx::Observable<bool> GameBeachEnvironment::AdAvailable() {
    GameState* state = GameState::InstanceIfExists();
    if (state && state->AdManager) return state->AdManager->AdAvailableChangeAsObservable(true);
    // Without ads a subscriber still gets a value, so it need not treat a silent stream as a
    // special case.
    return engine::rx::Observable<bool>::Return(false);
}

void GameBeachEnvironment::WatchAd(AdManager::AdIsFinishedEvent callback, AdContext context) {
    GameState* state = GameState::InstanceIfExists();
    // Without an ad manager the callback is dropped uncalled.
    if (state && state->AdManager) state->AdManager->UserChoseToWatchAd(std::move(callback), context);
}

Bool& GameBeachEnvironment::ChipsEnabled() { return FeatureToggles::Instance().ENABLE_CHIPS; }
Bool& GameBeachEnvironment::SlotmachineEnabled() { return FeatureToggles::Instance().ENABLE_SLOTMACHINE; }

void GameBeachEnvironment::OpenSlotmachine() {
    GameState* root = GameState::InstanceIfExists();
    if (SlotmachineHandler* machine = root ? root->slotmachineHandler.get() : nullptr) machine->OpenSlotmachineModal();
}

void GameBeachEnvironment::ShowInfoBanner(const std::string& message, float seconds) {
    InfoBanners::Show(message, seconds);
}

void GameBeachEnvironment::LogClickOnObject(const std::string& name) {
    StatisticsTracking::Instance()->LogClickOnObject(name);
}

}  // namespace game
