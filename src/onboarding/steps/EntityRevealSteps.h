#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Steps that reveal the chain's floors, caves, transport and factory.

class ShowFirstFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFirstFarm";
    ShowFirstFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowTransport : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowTransport";
    ShowTransport(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowFruitFeeder : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFruitFeeder";
    ShowFruitFeeder(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowWaterFeeder : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowWaterFeeder";
    ShowWaterFeeder(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowProductionDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowProductionDetails";
    ShowProductionDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowFirstPump : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFirstPump";
    ShowFirstPump(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowSecondPump : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowSecondPump";
    ShowSecondPump(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowSecondFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowSecondFarm";
    ShowSecondFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowLaboratoryTable : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowLaboratoryTable";
    ShowLaboratoryTable(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
