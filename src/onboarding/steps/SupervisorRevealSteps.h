/*
 * Declares eight onboarding steps in pairs for pump, production, transport and farm: one for the
 * supervisor place, one for the details of the upgrade dialog. Each derives from
 * GenericOnBoardingStep and overrides the same four hooks, OnLoaded, SetPreState, StartStep and
 * ResolveStep. The pump and farm supervisor steps also declare CheckState, which takes a build
 * mode. Except for ShowFarmUpgradeModalDetails, each step holds its own Subscriptions, so no
 * subscription state is shared between steps here.
 */
#pragma once

#include <cstdint>
#include <string>

#include "chain/BuildTypes.h"
#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Steps that reveal the supervisor places and the upgrade dialogs' details.

class ShowPumpSupervisor : public GenericOnBoardingStep {
public:
    // Static and constexpr, so the name can be read without a step object, even before one is
    // constructed.
    static constexpr const char* STEP_NAME = "ShowPumpSupervisor";
    ShowPumpSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // The build mode comes in as an argument; this class declares no field that keeps it between
    // calls.
    void CheckState(BuildTypes::BuildMode buildMode);

private:
    // A member of the derived class, so it is destroyed before the GenericOnBoardingStep part,
    // whose fields are still intact at that moment.
    engine::rx::Subscriptions subscriptions;
};

class ShowPumpUpgradeModalDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowPumpUpgradeModalDetails";
    ShowPumpUpgradeModalDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowProductionSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowProductionSupervisor";
    ShowProductionSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowProductionUpgradeModalDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowProductionUpgradeModalDetails";
    ShowProductionUpgradeModalDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowTransportSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowTransportSupervisor";
    ShowTransportSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowTransportUpgradeModalDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowTransportUpgradeModalDetails";
    ShowTransportUpgradeModalDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowFarmSupervisor : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFarmSupervisor";
    ShowFarmSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // Same entry point as in ShowPumpSupervisor, so a change to BuildTypes::BuildMode concerns
    // both steps.
    void CheckState(BuildTypes::BuildMode buildMode);

private:
    engine::rx::Subscriptions subscriptions;
};

// Has no Subscriptions member, unlike the other steps here, so a subscription started by one of
// its methods would need another owner.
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
