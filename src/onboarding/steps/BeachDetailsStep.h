#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// The step that dresses the beach and the factory as the factory levels up.

class ShowBeachDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowBeachDetails";
    ShowBeachDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
