#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

class HighlightIdleWorkersStateMachine;
class OnboardingClickStateMachine;

// The guided step through the first farm-floor upgrades: once the factory has earned the first
// cash, the pointer on floor 0's status button and then on the upgrade dialog's upgrade button, or
// the idle-worker highlight while the upgrade is not affordable, until floor 0 is at level 5.
class UpgradeFirstFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "UpgradeFirstFarm";
    // The level that completes the step.
    static constexpr int32_t TARGET_LEVEL = 5;

    UpgradeFirstFarm(std::string key, PcId pcId, int32_t number);
    ~UpgradeFirstFarm() override;
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    // The second stage: the guidance, once there is cash.
    void CheckIfFirstBatchIsFinished(const GigaNumber& cash);
    void checkIfModalIsOpen(bool isOpen);
    void checkIfUpgradeIsPossible(bool possible);
    void handleClickStates();
    // The completion, without the ring; acts from the target level on.
    void CheckAndTriggerStep(int32_t level);

    bool upgradeIsPossible = false;
    bool modalIsOpen = false;
    std::shared_ptr<HighlightIdleWorkersStateMachine> highlightIdleWorkersStateMachine;
    std::shared_ptr<OnboardingClickStateMachine> clickStateMachine;

private:
    engine::rx::Subscriptions subscriptions;
};

// Resolves as soon as the walk enters it.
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
