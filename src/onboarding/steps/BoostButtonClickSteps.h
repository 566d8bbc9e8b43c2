#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Rx.h"
#include "engine/Task.h"
#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

class OnboardingClickStateMachine;

// Guided steps that lead the player to the bottom bar's buttons.

class ClickBoostButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ClickBoostButton";
    // A boost factor above this counts as a running income boost.
    static constexpr float BOOST_FACTOR_THRESHOLD = 0.01f;

    ClickBoostButton(std::string key, PcId pcId, int32_t number);
    ~ClickBoostButton() override;
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    // Condition setters: a changed value is stored and handed to handleClickStates.
    void setIsModalOpen(bool isOpen);
    void setIsAdAvailable(bool available);
    // Runs the hint while no dialog is open and an ad can be shown; stops it otherwise.
    void handleClickStates();
    // Completes the step once an income boost runs (factor above 0.01).
    void CheckAndTriggerStep(float boostFactor);

    std::shared_ptr<OnboardingClickStateMachine> stateMachine;
    bool adIsAvailable = false;
    bool modalIsOpen = false;

private:
    engine::rx::Subscriptions subscriptions;
};

class ClickShopButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ClickShopButton";
    ClickShopButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    void CheckAndTriggerStep();

private:
    engine::Task<void> CheckIfModalIsOpen(bool isOpen);

    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
