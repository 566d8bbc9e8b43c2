#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// The step that asks for a rating once the chain has grown.

class AskForRating : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "AskForRating";
    AskForRating(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
