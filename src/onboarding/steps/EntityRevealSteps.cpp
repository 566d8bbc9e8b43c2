#include "onboarding/steps/EntityRevealSteps.h"

#include <utility>

namespace game {

ShowFirstFarm::ShowFirstFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowFirstFarm::SetPreState() {}
void ShowFirstFarm::StartStep() {}
void ShowFirstFarm::ResolveStep() {
    OnFinishedStep(true);
}

ShowTransport::ShowTransport(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowTransport::SetPreState() {}
void ShowTransport::StartStep() {}
void ShowTransport::ResolveStep() {
    OnFinishedStep(true);
}

ShowFruitFeeder::ShowFruitFeeder(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowFruitFeeder::SetPreState() {}
void ShowFruitFeeder::StartStep() {}
void ShowFruitFeeder::ResolveStep() {
    OnFinishedStep(true);
}

ShowWaterFeeder::ShowWaterFeeder(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowWaterFeeder::SetPreState() {}
void ShowWaterFeeder::StartStep() {}
void ShowWaterFeeder::ResolveStep() {
    OnFinishedStep(true);
}

ShowProductionDetails::ShowProductionDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowProductionDetails::SetPreState() {}
void ShowProductionDetails::StartStep() {}
void ShowProductionDetails::ResolveStep() {
    OnFinishedStep(true);
}

ShowFirstPump::ShowFirstPump(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowFirstPump::SetPreState() {}
void ShowFirstPump::StartStep() {}
void ShowFirstPump::ResolveStep() {
    OnFinishedStep(true);
}

ShowSecondPump::ShowSecondPump(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowSecondPump::SetPreState() {}
void ShowSecondPump::StartStep() {}
void ShowSecondPump::ResolveStep() {
    OnFinishedStep(true);
}

ShowSecondFarm::ShowSecondFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowSecondFarm::SetPreState() {}
void ShowSecondFarm::StartStep() {}
void ShowSecondFarm::ResolveStep() {
    OnFinishedStep(true);
}

ShowLaboratoryTable::ShowLaboratoryTable(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowLaboratoryTable::SetPreState() {}
void ShowLaboratoryTable::StartStep() {}
void ShowLaboratoryTable::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
