#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "chain/BuildTypes.h"
#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "onboarding/steps/GenericOnBoardingStep.h"
#include "supervisors/SupervisorModel.h"

namespace game {

class OnboardingClickStateMachine;

// Guided steps that lead the player to build floors and caves: the hand pointer cycles over the
// slot's build button until the slot is built.

class BuildFirstFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "BuildFirstFarm";
    BuildFirstFarm(std::string key, PcId pcId, int32_t number);
    ~BuildFirstFarm() override;
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    // The completion; acts only for a built floor.
    void CheckAndTriggerStep(BuildTypes::BuildMode buildMode);

    std::shared_ptr<OnboardingClickStateMachine> stateMachine;

private:
    engine::rx::Subscriptions subscriptions;
};

class BuildFirstPump : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "BuildFirstPump";
    // The character's line once the cave is built (translated when shown).
    static constexpr const char* SPEECH_TEXT = "Absolutely! Now become a quenchola tycoon!";
    BuildFirstPump(std::string key, PcId pcId, int32_t number);
    ~BuildFirstPump() override;
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    void CheckAndTriggerStep();

    std::shared_ptr<OnboardingClickStateMachine> stateMachine;

private:
    // The guidance once the camera is at cave 0.
    void GuideToCave();

    engine::rx::Subscriptions subscriptions;
};

// Runs in three stages: cave 0 built, cave 0 supervised, then the pointer on floor 1's build button
// while no dialog is open and the cash covers the build.
class BuildSecondFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "BuildSecondFarm";
    BuildSecondFarm(std::string key, PcId pcId, int32_t number);
    ~BuildSecondFarm() override;
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    void CheckIfFirstPumpExists(BuildTypes::BuildMode mode);
    void CheckIfPumpIsAutomated(SupervisorModel::ManagerState state);
    void checkIfBuildIsPossible(const GigaNumber& cash);
    void checkIfModalIsOpen(bool isOpen);
    void handleClickStates();
    void CheckAndTriggerStep();

    bool buildIsPossible = false;
    bool modalIsOpen = false;
    std::shared_ptr<OnboardingClickStateMachine> stateMachine;

private:
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
