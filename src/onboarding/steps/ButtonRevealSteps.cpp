#include "onboarding/steps/ButtonRevealSteps.h"

#include <utility>

namespace game {

ShowBottleneckIndication::ShowBottleneckIndication(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowBottleneckIndication::SetPreState() {}
void ShowBottleneckIndication::StartStep() {}
void ShowBottleneckIndication::ResolveStep() {
    OnFinishedStep(true);
}

ShowSlotMachine::ShowSlotMachine(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowSlotMachine::SetPreState() {}
void ShowSlotMachine::StartStep() {}
void ShowSlotMachine::ResolveStep() {
    OnFinishedStep(true);
}

ShowFarmStatusButton::ShowFarmStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowFarmStatusButton::SetPreState() {}
void ShowFarmStatusButton::StartStep() {}
void ShowFarmStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowPumpStatusButton::ShowPumpStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowPumpStatusButton::SetPreState() {}
void ShowPumpStatusButton::StartStep() {}
void ShowPumpStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowTransportStatusButton::ShowTransportStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowTransportStatusButton::SetPreState() {}
void ShowTransportStatusButton::StartStep() {}
void ShowTransportStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowProductionStatusButton::ShowProductionStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowProductionStatusButton::SetPreState() {}
void ShowProductionStatusButton::StartStep() {}
void ShowProductionStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowStatisticsButton::ShowStatisticsButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowStatisticsButton::SetPreState() {}
void ShowStatisticsButton::StartStep() {}
void ShowStatisticsButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowShopAndInventoryButton::ShowShopAndInventoryButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowShopAndInventoryButton::SetPreState() {}
void ShowShopAndInventoryButton::StartStep() {}
void ShowShopAndInventoryButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowBoostButton::ShowBoostButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowBoostButton::SetPreState() {}
void ShowBoostButton::StartStep() {}
void ShowBoostButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowWorldButton::ShowWorldButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowWorldButton::SetPreState() {}
void ShowWorldButton::StartStep() {}
void ShowWorldButton::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
