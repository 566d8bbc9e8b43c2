/*
 * Gives the dialogue steps their quiet-moment signal, root-hosted routines and lookups from a
 * chain id to live objects. The lookups go from the game-state root or the asset handler downwards
 * and return null at the first absent link. Nothing is cached, so each call sees the game as it is
 * then.
 */
#include "onboarding/steps/DialogueStepTools.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "onboarding/guidance/OnboardingCharacter.h"
#include "ui/dialogs/OpenDialogs.h"
#include "world/scene/WorldAssetHandler.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game::dialogue {

engine::rx::Observable<bool> NoDialogOpen() {
    return OpenDialogs::AnyOpen().ChangeAsObservable(true).Where([](const bool& open) { return !open; }).First();
}

void HostOnRoot(engine::Task<void> routine) {
    if (GameState* root = GameState::InstanceIfExists(); root && !root->IsDestroyed()) {
        root->StartCoroutine(std::move(routine));
    } else {
        engine::Forget(routine, "onboarding routine");
    }
}

void AfterOnRoot(double seconds, const StepLifetime& lifetime, std::function<void()> then) {
    // The values are passed as parameters and not captured: the coroutine frame keeps its
    // parameters, while captures would die with this temporary lambda at the first suspension.
    HostOnRoot([](double wait, std::weak_ptr<const int> alive, std::function<void()> next) -> engine::Task<void> {
        co_await engine::Delay(wait);
        // Checked after the wait, because the step may be destroyed during it; next may hold a raw
        // pointer to that step.
        if (!alive.expired()) next();
    }(seconds, lifetime.Watch(), std::move(then)));
}

GenericWorld* WorldOf(const PcId& pcId) {
    GameState* root = GameState::InstanceIfExists();
    if (!root || !root->worldsHandler) return nullptr;
    const auto& worlds = root->worldsHandler->GetAllWorlds();
    const auto found = worlds.find(pcId.worldTheme);
    return found == worlds.end() ? nullptr : found->second.get();
}

StandardProductionChain* ChainOf(const PcId& pcId) {
    GenericWorld* world = WorldOf(pcId);
    if (!world || !world->GetAllPcs().Contains(pcId.pcTheme)) return nullptr;
    // Also null when the chain is of another type.
    return dynamic_cast<StandardProductionChain*>(world->GetPC(pcId.pcTheme));
}

OnboardingCharacter* CharacterOf(const PcId& pcId) {
    WorldAssetHandler* assets = WorldAssetHandler::Instance();
    WorldControl* scene = assets ? assets->GetWorldControl(pcId) : nullptr;
    return scene ? OnboardingCharacter::Below(scene->gameObject()) : nullptr;
}

}  // namespace game::dialogue
