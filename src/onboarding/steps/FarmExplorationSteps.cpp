/*
 * Steps of the farm tour: HighlightSecondFarm finishes as soon as it starts, while ExploreAllFarms
 * waits on the number of farm floors. At exactly EXPLORATION_FLOORS the latter runs a
 * tapped-through dialogue, and above it the step resolves without one. The path is StartStep,
 * CheckStateCondition, Wait, ShowExplainingText and then SetNextText until the lines run out, with
 * ResolveStep as the shared exit.
 */
#include "onboarding/steps/FarmExplorationSteps.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "entities/farm/FloorManager.h"
#include "onboarding/guidance/OnboardingCharacter.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

HighlightSecondFarm::HighlightSecondFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void HighlightSecondFarm::SetPreState() {}
void HighlightSecondFarm::StartStep() {
    ResolveStep();
}
void HighlightSecondFarm::ResolveStep() {
    OnFinishedStep(true);
}

// infoIdx indexes these lines and is not saved, so a freshly built step begins again at the first
// line.
ExploreAllFarms::ExploreAllFarms(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME),
      infos{
          "Great news! We discovered more fertile land right behind the wasteland.",
          "Our explorers say the land gets more productive the farther you get!",
          "Let\u2019s open up the land for further glimberry farms!",
      } {}

void ExploreAllFarms::SetPreState() {}

void ExploreAllFarms::StartStep() {
    StandardProductionChain* chain = dialogue::ChainOf(pcId);
    // Without a chain or farm handler nothing is subscribed and the step stays unexecuted, so a
    // later show can start it again.
    if (!chain || !chain->farmHandler) return;
    const auto counts = chain->farmHandler->GetFarmCount().ChangeAsObservable(true);
    // The literal 7 is EXPLORATION_FLOORS + 1 and has to move with it. A count of 6 still passes
    // and opens the dialogue; 7 ends this stream and is left to the subscription below.
    dialogue::UntilEnd(counts.DistinctUntilChanged().TakeWhile([](const int32_t& count) { return count < 7; }), *this)
        .Subscribe([this](const int32_t& count) { CheckStateCondition(count); })
        .AddTo(subscriptions);
    dialogue::UntilEnd(counts.Where([](const int32_t& count) { return count > EXPLORATION_FLOORS; }).First(), *this)
        .Subscribe([this](const int32_t& count) { CheckStateCondition(count); })
        .AddTo(subscriptions);
}

void ExploreAllFarms::CheckStateCondition(int32_t count) {
    if (count > EXPLORATION_FLOORS) {
        ResolveStep();
    } else if (count == EXPLORATION_FLOORS) {
        dialogue::UntilEnd(dialogue::NoDialogOpen(), *this)
            .Subscribe([this](const bool& open) { CheckIfModalsAreClosed(open); })
            .AddTo(subscriptions);
    }
}

// The argument is ignored: the arrival of the signal is what starts the pause.
void ExploreAllFarms::CheckIfModalsAreClosed(bool /*isOpen*/) {
    Wait();
}

void ExploreAllFarms::Wait() {
    dialogue::AfterOnRoot(WAIT_SECONDS, lifetime, [this] {
        // Asked a second time because a dialog may have opened during the pause.
        dialogue::UntilEnd(dialogue::NoDialogOpen(), *this)
            .Subscribe([this](const bool&) { ShowExplainingText(); })
            .AddTo(subscriptions);
    });
}

void ExploreAllFarms::ShowExplainingText() {
    OnboardingCharacter* person = dialogue::CharacterOf(pcId);
    if (!person) return;
    person->Say(infos[static_cast<size_t>(infoIdx)]);
    // Subscribed once for the whole dialogue; SetNextText only swaps the text.
    dialogue::UntilEnd(person->Taps(), *this)
        .Subscribe([this](const ButtonType&) { SetNextText(); })
        .AddTo(subscriptions);
}

void ExploreAllFarms::SetNextText() {
    // Counts first, then tests: with three lines, taps one and two show indexes 1 and 2, and the
    // third tap makes it 3, which hides the character and resolves.
    ++infoIdx;
    OnboardingCharacter* person = dialogue::CharacterOf(pcId);
    if (infoIdx < static_cast<int32_t>(infos.size())) {
        if (person) person->Say(infos[static_cast<size_t>(infoIdx)]);
        return;
    }
    if (person) person->Hide();
    ResolveStep();
}

void ExploreAllFarms::ResolveStep() {
    // Set before OnFinishedStep, which may start further steps in the same call; they then already
    // find the flag set. Without a world the step still finishes.
    if (GenericWorld* world = dialogue::WorldOf(pcId); world && world->worldOnboarding)
        world->worldOnboarding->SetFirstPcOnboardingCompleted(true);
    OnFinishedStep(true);
}

}  // namespace game
