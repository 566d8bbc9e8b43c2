#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/DialogueStepTools.h"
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

    // Farm floors put up for building before the rating is asked for.
    static constexpr int32_t FLOORS_BEFORE_ASKING = 4;
    static constexpr double WAIT_SECONDS = 3.0;

    void CheckStateCondition(int32_t number);
    void CheckIfModalsAreClosed(bool isAnyModalActive);
    void Wait();

private:
    static bool RatedAlready();

    dialogue::StepLifetime lifetime;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
