/*
 * Asks the player for a rating once the chain has enough farm floors and no dialog is in the way.
 * StartStep watches the floor count, then the step waits for a moment without a dialog, lets a
 * delay pass and waits for such a moment again before ResolveStep opens the rating modal. A player
 * who has already rated passes straight through.
 */
#include "onboarding/steps/RatingRequestSteps.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "entities/farm/FloorManager.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "services/player/RatingManager.h"
#include "world/worlds/WorldHandler.h"

namespace game {

AskForRating::AskForRating(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Any missing link reads as not rated, so the question is still asked.
bool AskForRating::RatedAlready() {
    GameState* root = GameState::InstanceIfExists();
    return root && root->globalOnboarding && root->globalOnboarding->ratedAlready &&
           root->globalOnboarding->ratedAlready->Value();
}

void AskForRating::SetPreState() {}

void AskForRating::StartStep() {
    // Finishes without ResolveStep, so no floor count is watched.
    if (RatedAlready()) {
        OnFinishedStep(true);
        return;
    }
    StandardProductionChain* chain = dialogue::ChainOf(pcId);
    if (!chain || !chain->farmHandler) return;
    dialogue::UntilEnd(chain->farmHandler->GetFarmCount().ChangeAsObservable(true)
                           .Where([](const int32_t& count) { return count > FLOORS_BEFORE_ASKING; })
                           .First(),
                       *this)
        .Subscribe([this](const int32_t& count) { CheckStateCondition(count); })
        .AddTo(subscriptions);
}

void AskForRating::CheckStateCondition(int32_t /*number*/) {
    dialogue::UntilEnd(dialogue::NoDialogOpen(), *this)
        .Subscribe([this](const bool& open) { CheckIfModalsAreClosed(open); })
        .AddTo(subscriptions);
}

void AskForRating::CheckIfModalsAreClosed(bool /*isAnyModalActive*/) {
    Wait();
}

void AskForRating::Wait() {
    // The watch after the wait ends on the show's cancel signal, which stays fired: a hide during
    // the wait leaves the asking to the next show.
    dialogue::AfterOnRoot(WAIT_SECONDS, lifetime, [this] {
        dialogue::UntilEnd(dialogue::NoDialogOpen(), *this)
            .Subscribe([this](const bool&) { ResolveStep(); })
            .AddTo(subscriptions);
    });
}

void AskForRating::ResolveStep() {
    // Tested again because the rating may have been given while the step waited. The step finishes
    // either way, also when there is no RatingManager.
    if (!RatedAlready()) {
        if (RatingManager* rating = RatingManager::Instance()) rating->OpenRatingModal();
    }
    OnFinishedStep(true);
}

}  // namespace game
