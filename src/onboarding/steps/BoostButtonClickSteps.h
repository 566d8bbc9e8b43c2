#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Guided steps that lead the player to the bottom bar's buttons.

class ClickBoostButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ClickBoostButton";
    ClickBoostButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ClickShopButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ClickShopButton";
    ClickShopButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
