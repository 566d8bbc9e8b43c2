#pragma once

#include <cstdint>
#include <string>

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
};

class IdleCashIntroductionStep : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "IdleCashIntroductionStep";
    IdleCashIntroductionStep(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowFirstInfo : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFirstInfo";
    ShowFirstInfo(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class DummyStep : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "DummyStep";
    DummyStep(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class InitializeShopAndInventoryButtonStep : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "InitializeShopAndInventoryButtonStep";
    InitializeShopAndInventoryButtonStep(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
