#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Steps that reveal the supervisor places and the upgrade dialogs' details.

class ShowPumpSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowPumpSupervisor";
    ShowPumpSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowPumpUpgradeModalDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowPumpUpgradeModalDetails";
    ShowPumpUpgradeModalDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowProductionSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowProductionSupervisor";
    ShowProductionSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowProductionUpgradeModalDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowProductionUpgradeModalDetails";
    ShowProductionUpgradeModalDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowTransportSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowTransportSupervisor";
    ShowTransportSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowTransportUpgradeModalDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowTransportUpgradeModalDetails";
    ShowTransportUpgradeModalDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowFarmSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFarmSupervisor";
    ShowFarmSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowFarmUpgradeModalDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFarmUpgradeModalDetails";
    ShowFarmUpgradeModalDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
