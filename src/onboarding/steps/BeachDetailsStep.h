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
    // The factory levels of the stages.
    static constexpr int32_t BEACH_SIGN_LEVEL = 5;
    static constexpr int32_t BALL_LEVEL = 15;
    static constexpr int32_t GRAFFITI_LEVEL = 25;
    static constexpr int32_t SUNSHADES_LEVEL = 35;
    static constexpr int32_t SELLER_LEVEL = 40;
    static constexpr int32_t BEACH_PEOPLE_LEVEL = 65;
    static constexpr int32_t STREET_LAMPS_LEVEL = 200;
    // Applies every stage the factory level has reached; the last one resolves the step.
    void CheckAndTriggerStep(int32_t level);

private:
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
