#include "onboarding/steps/SupervisorHireSteps.h"

#include <utility>

namespace game {

HireFirstPumpSupervisor::HireFirstPumpSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void HireFirstPumpSupervisor::SetPreState() {}
void HireFirstPumpSupervisor::StartStep() {}
void HireFirstPumpSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

HireFirstFarmSupervisor::HireFirstFarmSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void HireFirstFarmSupervisor::SetPreState() {}
void HireFirstFarmSupervisor::StartStep() {}
void HireFirstFarmSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
