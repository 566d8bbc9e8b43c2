#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Guided steps that lead the player to build floors and caves.

class BuildFirstFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "BuildFirstFarm";
    BuildFirstFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class BuildFirstPump : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "BuildFirstPump";
    BuildFirstPump(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class BuildSecondFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "BuildSecondFarm";
    BuildSecondFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
