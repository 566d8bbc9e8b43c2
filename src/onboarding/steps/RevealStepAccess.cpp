/*
 * Finds a chain, its onboarding and its world's flags from a PcId, starting at the game-state
 * singleton. The lookups go through one check that the world and the chain both exist, so the
 * handler's getters are asked just for chains it holds. Nothing is cached, so each call sees the
 * current state.
 */
#include "onboarding/steps/RevealStepAccess.h"

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game::RevealStepAccess {

namespace {

// The world handler that holds the chain, or null.
WorldHandler* HandlerWith(const PcId& pcId) {
    GameState* state = GameState::Instance();
    WorldHandler* handler = state ? state->worldsHandler.get() : nullptr;
    if (!handler) return nullptr;
    auto found = handler->GetAllWorlds().find(pcId.worldTheme);
    // The world is looked up by worldTheme first, then the chain by pcTheme within it; missing
    // either gives null.
    if (found == handler->GetAllWorlds().end() || !found->second->GetAllPcs().Contains(pcId.pcTheme)) return nullptr;
    return handler;
}

}  // namespace

StandardProductionChain* Chain(const PcId& pcId) {
    WorldHandler* handler = HandlerWith(pcId);
    return handler ? dynamic_cast<StandardProductionChain*>(handler->GetPc(pcId)) : nullptr;
}

StandardPCOnboarding* Onboarding(const PcId& pcId) {
    StandardProductionChain* chain = Chain(pcId);
    return chain ? chain->standardOnboarding : nullptr;
}

WorldOnboarding* WorldFlags(const PcId& pcId) {
    WorldHandler* handler = HandlerWith(pcId);
    return handler ? handler->GetWorld(pcId).worldOnboarding.get() : nullptr;
}

bool FirstPcOnboardingCompleted(const PcId& pcId) {
    WorldOnboarding* flags = WorldFlags(pcId);
    // A missing world or an unbound flag counts as not completed.
    return flags && flags->firstPcOnboardingCompleted && flags->firstPcOnboardingCompleted->Value();
}

}  // namespace game::RevealStepAccess
