#include "onboarding/steps/RatingRequestSteps.h"

#include <utility>

namespace game {

AskForRating::AskForRating(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void AskForRating::SetPreState() {}
void AskForRating::StartStep() {}
void AskForRating::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
