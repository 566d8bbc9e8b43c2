#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Steps that reveal the bars' buttons and the bottleneck pointer.

class ShowBottleneckIndication : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowBottleneckIndication";
    ShowBottleneckIndication(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowSlotMachine : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowSlotMachine";
    ShowSlotMachine(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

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
};

class ShowShopAndInventoryButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowShopAndInventoryButton";
    ShowShopAndInventoryButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowBoostButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowBoostButton";
    ShowBoostButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ShowWorldButton : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowWorldButton";
    ShowWorldButton(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
