#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// The tour of the farm floors that ends a chain's first tutorial.

class HighlightSecondFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "HighlightSecondFarm";
    HighlightSecondFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ExploreAllFarms : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ExploreAllFarms";
    ExploreAllFarms(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
