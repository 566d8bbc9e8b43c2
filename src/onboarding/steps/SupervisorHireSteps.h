#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Guided steps that lead the player to hire the first supervisors.

class HireFirstPumpSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "HireFirstPumpSupervisor";
    HireFirstPumpSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class HireFirstFarmSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "HireFirstFarmSupervisor";
    HireFirstFarmSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
