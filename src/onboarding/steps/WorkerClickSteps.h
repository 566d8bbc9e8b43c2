#pragma once

#include <cstdint>
#include <string>

#include "onboarding/steps/GenericOnBoardingStep.h"

namespace game {

// Guided steps that lead the player to start workers by hand.

class FarmerClick : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "FarmerClick";
    FarmerClick(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class TransportCarrierClick : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "TransportCarrierClick";
    TransportCarrierClick(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class ProductionClick : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ProductionClick";
    ProductionClick(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

class PumpClick : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "PumpClick";
    PumpClick(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
};

}  // namespace game
