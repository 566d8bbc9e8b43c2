/*
 * Declares four onboarding steps that end when a worker is started or tapped. FarmerClick,
 * TransportCarrierClick and ProductionClick have the same shape: StartStep fills a click state
 * machine, and CheckAndTriggerStep leads to completion. PumpClick has no state machine and keeps
 * two private stages instead, which wait for dialogs to close before pointing.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Rx.h"
#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// A forward declaration is enough, as the header only holds shared pointers to it.
class OnboardingClickStateMachine;

// Guided steps that lead the player to start workers by hand: the hand points at an entity's worker
// button until the entity begins a work cycle (tapped, or started by its supervisor).

class FarmerClick : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "FarmerClick";
    FarmerClick(std::string key, PcId pcId, int32_t number);
    ~FarmerClick() override;
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    void CheckAndTriggerStep();

    // Null until StartStep finds an entity to point at.
    std::shared_ptr<OnboardingClickStateMachine> stateMachine;

private:
    engine::rx::Subscriptions subscriptions;
};

class TransportCarrierClick : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "TransportCarrierClick";
    TransportCarrierClick(std::string key, PcId pcId, int32_t number);
    ~TransportCarrierClick() override;
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    void CheckAndTriggerStep();

    std::shared_ptr<OnboardingClickStateMachine> stateMachine;

private:
    engine::rx::Subscriptions subscriptions;
};

class ProductionClick : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ProductionClick";
    ProductionClick(std::string key, PcId pcId, int32_t number);
    ~ProductionClick() override;
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    void CheckAndTriggerStep();

    std::shared_ptr<OnboardingClickStateMachine> stateMachine;

private:
    engine::rx::Subscriptions subscriptions;
};

// Completes on the tap, not on the start of a work cycle, unlike the three steps above.
class PumpClick : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "PumpClick";
    PumpClick(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    void CheckAndTriggerStep();

private:
    // First stage, the one-second delay; it leads to ContinueStep once no dialog is open.
    void CheckIfModalsAreClosed();
    // Second stage, which shows the pointer; it does nothing if isOpen is true or the step was
    // already executed.
    void ContinueStep(bool isOpen);

    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
