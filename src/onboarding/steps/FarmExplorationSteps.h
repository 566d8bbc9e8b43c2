#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "onboarding/steps/DialogueStepTools.h"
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

    // The floor count at which the character tells of the land behind the wasteland.
    static constexpr int32_t EXPLORATION_FLOORS = 6;
    static constexpr double WAIT_SECONDS = 1.5;

    void CheckStateCondition(int32_t count);
    void CheckIfModalsAreClosed(bool isOpen);
    void Wait();
    void ShowExplainingText();
    void SetNextText();

    std::vector<std::string> infos;
    int32_t infoIdx = 0;

private:
    dialogue::StepLifetime lifetime;
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
