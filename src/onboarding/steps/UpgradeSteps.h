#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// The guided step through the first farm-floor upgrades.

class UpgradeFirstFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "UpgradeFirstFarm";
    UpgradeFirstFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class UpgradeFirstFarmBoostLevel : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "UpgradeFirstFarmBoostLevel";
    UpgradeFirstFarmBoostLevel(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
