#include "onboarding/steps/IntroductionSteps.h"

#include <utility>

namespace game {

SupercashIntroductionStep::SupercashIntroductionStep(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void SupercashIntroductionStep::SetPreState() {}
void SupercashIntroductionStep::StartStep() {}
void SupercashIntroductionStep::ResolveStep() {
    OnFinishedStep(true);
}

IdleCashIntroductionStep::IdleCashIntroductionStep(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void IdleCashIntroductionStep::SetPreState() {}
void IdleCashIntroductionStep::StartStep() {}
void IdleCashIntroductionStep::ResolveStep() {
    OnFinishedStep(true);
}

ShowFirstInfo::ShowFirstInfo(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ShowFirstInfo::SetPreState() {}
void ShowFirstInfo::StartStep() {}
void ShowFirstInfo::ResolveStep() {
    OnFinishedStep(true);
}

DummyStep::DummyStep(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void DummyStep::SetPreState() {}
void DummyStep::StartStep() {}
void DummyStep::ResolveStep() {
    OnFinishedStep(true);
}

InitializeShopAndInventoryButtonStep::InitializeShopAndInventoryButtonStep(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void InitializeShopAndInventoryButtonStep::SetPreState() {}
void InitializeShopAndInventoryButtonStep::StartStep() {}
void InitializeShopAndInventoryButtonStep::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
