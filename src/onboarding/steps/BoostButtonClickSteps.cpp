#include "onboarding/steps/BoostButtonClickSteps.h"

#include <utility>

namespace game {

ClickBoostButton::ClickBoostButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ClickBoostButton::SetPreState() {}
void ClickBoostButton::StartStep() {}
void ClickBoostButton::ResolveStep() {
    OnFinishedStep(true);
}

ClickShopButton::ClickShopButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void ClickShopButton::SetPreState() {}
void ClickShopButton::StartStep() {}
void ClickShopButton::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
