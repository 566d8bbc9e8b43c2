#include "onboarding/steps/BeachDetailsStep.h"

#include <utility>

namespace game {

ShowBeachDetails::ShowBeachDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowBeachDetails::SetPreState() {}
void ShowBeachDetails::StartStep() {}
void ShowBeachDetails::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
