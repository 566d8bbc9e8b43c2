#include "onboarding/steps/SupervisorRevealSteps.h"

#include <utility>

namespace game {

ShowPumpSupervisor::ShowPumpSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowPumpSupervisor::SetPreState() {}
void ShowPumpSupervisor::StartStep() {}
void ShowPumpSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

ShowPumpUpgradeModalDetails::ShowPumpUpgradeModalDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowPumpUpgradeModalDetails::SetPreState() {}
void ShowPumpUpgradeModalDetails::StartStep() {}
void ShowPumpUpgradeModalDetails::ResolveStep() {
    OnFinishedStep(true);
}

ShowProductionSupervisor::ShowProductionSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowProductionSupervisor::SetPreState() {}
void ShowProductionSupervisor::StartStep() {}
void ShowProductionSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

ShowProductionUpgradeModalDetails::ShowProductionUpgradeModalDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowProductionUpgradeModalDetails::SetPreState() {}
void ShowProductionUpgradeModalDetails::StartStep() {}
void ShowProductionUpgradeModalDetails::ResolveStep() {
    OnFinishedStep(true);
}

ShowTransportSupervisor::ShowTransportSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowTransportSupervisor::SetPreState() {}
void ShowTransportSupervisor::StartStep() {}
void ShowTransportSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

ShowTransportUpgradeModalDetails::ShowTransportUpgradeModalDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowTransportUpgradeModalDetails::SetPreState() {}
void ShowTransportUpgradeModalDetails::StartStep() {}
void ShowTransportUpgradeModalDetails::ResolveStep() {
    OnFinishedStep(true);
}

ShowFarmSupervisor::ShowFarmSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowFarmSupervisor::SetPreState() {}
void ShowFarmSupervisor::StartStep() {}
void ShowFarmSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

ShowFarmUpgradeModalDetails::ShowFarmUpgradeModalDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowFarmUpgradeModalDetails::SetPreState() {}
void ShowFarmUpgradeModalDetails::StartStep() {}
void ShowFarmUpgradeModalDetails::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
