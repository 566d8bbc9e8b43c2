#include "onboarding/steps/WorkerClickSteps.h"

#include <utility>

namespace game {

FarmerClick::FarmerClick(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void FarmerClick::SetPreState() {}
void FarmerClick::StartStep() {}
void FarmerClick::ResolveStep() {
    OnFinishedStep(true);
}

TransportCarrierClick::TransportCarrierClick(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void TransportCarrierClick::SetPreState() {}
void TransportCarrierClick::StartStep() {}
void TransportCarrierClick::ResolveStep() {
    OnFinishedStep(true);
}

ProductionClick::ProductionClick(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ProductionClick::SetPreState() {}
void ProductionClick::StartStep() {}
void ProductionClick::ResolveStep() {
    OnFinishedStep(true);
}

PumpClick::PumpClick(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void PumpClick::SetPreState() {}
void PumpClick::StartStep() {}
void PumpClick::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
