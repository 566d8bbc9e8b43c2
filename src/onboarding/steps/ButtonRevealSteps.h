/*
 * Each class is one onboarding step, identified by a key, a chain id and a number, and driven
 * through the same overrides of GenericOnBoardingStep. Steps that must wait for something hold a
 * Subscriptions member, which ties their watches to the lifetime of the step object. The four
 * status button steps hold none and add no state to the base class. ShowSlotMachine,
 * ShowShopAndInventoryButton and ShowBoostButton also declare public stage methods for the
 * conditions between start and reveal; ShowBoostButton has the most stages and is the one step
 * here with a progress flag.
 */
#pragma once

#include <cstdint>
#include <string>

#include "chain/BuildTypes.h"
#include "core/values/GigaNumber.h"
#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Steps that reveal the bars' buttons and the bottleneck pointer.

class ShowBottleneckIndication : public GenericOnBoardingStep {
public:
    // Belongs to the class and not to an object, so it can be read before a step exists, for
    // example in a constructor's initializer list. Every step class declares its own, which hides
    // none of the others. Compare names by their text, not by pointer.
    static constexpr const char* STEP_NAME = "ShowBottleneckIndication";
    ShowBottleneckIndication(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    // A member of the derived class is destroyed before the base class part, so watches held here
    // are released while the step's inherited signals still exist.
    engine::rx::Subscriptions subscriptions;
};

class ShowSlotMachine : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowSlotMachine";
    ShowSlotMachine(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // The count is 64 bits wide; narrowing it to int32_t would lose values above 2147483647.
    void CheckStateCondition(int64_t chipsCounter);

private:
    engine::rx::Subscriptions subscriptions;
};

// Without a Subscriptions member there is nothing here to end a watch with the object. A version
// that waits for a condition needs one, as in the steps above.
class ShowFarmStatusButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFarmStatusButton";
    ShowFarmStatusButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowPumpStatusButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowPumpStatusButton";
    ShowPumpStatusButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowTransportStatusButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowTransportStatusButton";
    ShowTransportStatusButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowProductionStatusButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowProductionStatusButton";
    ShowProductionStatusButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowStatisticsButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowStatisticsButton";
    ShowStatisticsButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowShopAndInventoryButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowShopAndInventoryButton";
    ShowShopAndInventoryButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    void CheckAndTriggerStep();
    void ContinueStep();

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowBoostButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowBoostButton";
    ShowBoostButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // The wait after the chain's idle income first turns positive.
    static constexpr double IDLE_INCOME_WAIT_SECONDS = 30.0;
    void CheckIfFarmExists(int32_t number);
    void CheckAndTriggerStep(BuildTypes::BuildMode buildMode);
    // The income is only borrowed for the call, so work that runs after the wait must copy it or
    // read it again.
    void Wait(const GigaNumber& idleEarnings);
    void ContinueStep();
    void CheckIfAdIsAvailable(bool isAdAvailable);

private:
    // The wait for an available ad has begun.
    bool inProgress = false;
    // Declared after inProgress and so destroyed before it: a handler held here cannot outlive the
    // flag.
    engine::rx::Subscriptions subscriptions;
};

class ShowWorldButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowWorldButton";
    ShowWorldButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

}  // namespace game
