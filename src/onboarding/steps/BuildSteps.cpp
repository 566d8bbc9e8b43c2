#include "onboarding/steps/BuildSteps.h"

#include <utility>

namespace game {

BuildFirstFarm::BuildFirstFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void BuildFirstFarm::SetPreState() {}
void BuildFirstFarm::StartStep() {}
void BuildFirstFarm::ResolveStep() {
    OnFinishedStep(true);
}

BuildFirstPump::BuildFirstPump(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void BuildFirstPump::SetPreState() {}
void BuildFirstPump::StartStep() {}
void BuildFirstPump::ResolveStep() {
    OnFinishedStep(true);
}

BuildSecondFarm::BuildSecondFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void BuildSecondFarm::SetPreState() {}
void BuildSecondFarm::StartStep() {}
void BuildSecondFarm::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
