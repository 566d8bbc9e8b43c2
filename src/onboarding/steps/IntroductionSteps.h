/*
 * Declares steps that wait for a wallet, income, farm or tap event and then finish, plus one that
 * is finished from outside. The two steps that use a delay hold a lifetime beside their
 * subscriptions and pass it to the timer. The public helper methods are the stages of a step's
 * flow, mostly called in turn from callbacks.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/values/GigaNumber.h"
#include "onboarding/steps/DialogueStepTools.h"
#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// The steps that open a chain's tutorial and introduce the wallet displays.

class SupercashIntroductionStep : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "SupercashIntroductionStep";
    SupercashIntroductionStep(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

class IdleCashIntroductionStep : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IdleCashIntroductionStep";
    IdleCashIntroductionStep(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    // The character's line once the world earns while the game is closed.
    static constexpr const char* CONGRATULATION =
        "Well done! Now we earn money around the clock! This was the first step to greater wealth!";
    static constexpr double WAIT_SECONDS = 1.5;

    // The check sets off ShowInfo and finishes the step; ShowInfo calls Wait, and after the delay
    // ContinueStep speaks the line. The later stages therefore run on a step that is already
    // finished.
    void CheckStateCondition(const GigaNumber& idleEarnings);
    void ShowInfo(bool isAnyModalActive);
    void Wait();
    void ContinueStep(bool isAnyModalActive);

private:
    // Given to the delayed call, whose lambda captures the step.
    dialogue::StepLifetime lifetime;
    engine::rx::Subscriptions subscriptions;
};

class ShowFirstInfo : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFirstInfo";
    ShowFirstInfo(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    static constexpr double WAIT_SECONDS = 1.5;

    // Wait leads to ContinueStep, which shows the first text; from then on each tap on the
    // character calls SetNextText.
    void Wait();
    void ContinueStep();
    void SetNextText();

    // The chain's first texts, taken when the first one is shown.
    std::vector<std::string> infoTexts;
    // Index of the text on show; it equals the size of infoTexts once the last one has been tapped
    // away.
    int32_t infoIdx = 0;

private:
    dialogue::StepLifetime lifetime;
    engine::rx::Subscriptions subscriptions;
};

class DummyStep : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "DummyStep";
    DummyStep(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    void CheckStateCondition() {}
    // Nothing in the step calls it: a graph that holds the step resolves it from outside.
    void CheckAndTriggerStep() { ResolveStep(); }
};

class InitializeShopAndInventoryButtonStep : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "InitializeShopAndInventoryButtonStep";
    InitializeShopAndInventoryButtonStep(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    // A count of 1 or less returns without effect; 2 or more moves on to watching the second
    // farm's build mode.
    void CheckIfFarmExists(int32_t farmCount);

private:
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
