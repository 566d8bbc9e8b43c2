#include "onboarding/steps/FarmExplorationSteps.h"

#include <utility>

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

ExploreAllFarms::ExploreAllFarms(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ExploreAllFarms::SetPreState() {}
void ExploreAllFarms::StartStep() {}
void ExploreAllFarms::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
