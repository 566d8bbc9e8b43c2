#include "onboarding/steps/UpgradeSteps.h"

#include <utility>

namespace game {

UpgradeFirstFarm::UpgradeFirstFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void UpgradeFirstFarm::SetPreState() {}
void UpgradeFirstFarm::StartStep() {}
void UpgradeFirstFarm::ResolveStep() {
    OnFinishedStep(true);
}

UpgradeFirstFarmBoostLevel::UpgradeFirstFarmBoostLevel(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Still lacks: what this step waits for and reveals; until then it waits for ever.
void UpgradeFirstFarmBoostLevel::SetPreState() {}
void UpgradeFirstFarmBoostLevel::StartStep() {}
void UpgradeFirstFarmBoostLevel::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
