#pragma once

#include <functional>
#include <memory>

#include "engine/Rx.h"
#include "engine/Task.h"
#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

class GenericWorld;
class OnboardingCharacter;
class StandardProductionChain;

// What the steps that let the character speak and wait for quiet moments share.
namespace dialogue {

// Lets a routine hosted outside a step learn whether the step still exists: graphs are replaced
// at every show while the game-state root's routines go on.
class StepLifetime {
public:
    std::weak_ptr<const int> Watch() const { return token; }

private:
    std::shared_ptr<const int> token = std::make_shared<const int>(0);
};

// The step's watches end on the show's cancel signal and on the step's finish.
template <class T>
engine::rx::Observable<T> UntilEnd(const engine::rx::Observable<T>& source, const GenericOnBoardingStep& step) {
    return source.TakeUntil(step.CancelSignal()).TakeUntil(step.onFinishStep.AsObservable());
}

// The first moment, now or later, at which no dialog is open.
engine::rx::Observable<bool> NoDialogOpen();

// Runs the routine on the game-state root, which hosts the onboarding's timed routines, so that a
// chain hide does not stop it.
void HostOnRoot(engine::Task<void> routine);

// Waits seconds on the game-state root, then calls then if the step still exists.
void AfterOnRoot(double seconds, const StepLifetime& lifetime, std::function<void()> then);

// The game's world and chain of pcId; null when the game holds none (a step may outlive its game).
GenericWorld* WorldOf(const PcId& pcId);
StandardProductionChain* ChainOf(const PcId& pcId);

// The onboarding character of the chain's live scene; null when the chain's scene is not loaded.
OnboardingCharacter* CharacterOf(const PcId& pcId);

}  // namespace dialogue
}  // namespace game
