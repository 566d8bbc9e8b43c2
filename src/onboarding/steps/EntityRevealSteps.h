/*
 * Declares the steps that bring a chain's entities into play, each bound to one chain by its PcId.
 * StartStep sets up the waiting, the public stage methods carry it on when a condition is met, and
 * ResolveStep is where each step reports its finish. Steps that wait keep their watches and timers
 * in subscriptions, while ShowFirstFarm and ShowLaboratoryTable resolve within StartStep and need
 * none. The thresholds and delays are class constants, so they can be read without a step object.
 */
#pragma once

#include <cstdint>
#include <string>

#include "chain/BuildTypes.h"
#include "core/values/GigaNumber.h"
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
    // The definition spells this parameter type EntityBuildMode. Both spellings must name the same
    // type, or the definition no longer matches this declaration.
    void CheckPreCondition(BuildTypes::BuildMode buildMode);

private:
    // The handlers held here capture the step as a raw pointer, so they must end with the step
    // object.
    engine::rx::Subscriptions subscriptions;
};

class ShowFruitFeeder : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFruitFeeder";
    ShowFruitFeeder(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowWaterFeeder : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowWaterFeeder";
    ShowWaterFeeder(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    static constexpr double DELAY_SECONDS = 0.1;

private:
    // The delay timer does not listen to the cancel signal; the end of this member is what stops
    // it early.
    engine::rx::Subscriptions subscriptions;
};

class ShowProductionDetails : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowProductionDetails";
    ShowProductionDetails(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // The parts appear 0.7 s, 1.7 s and 2.9 s after the start.
    static constexpr double MIXER_DELAY_SECONDS = 0.7;
    // Counted from the mixer's appearance, not from the start: 0.7 + 1.0 gives 1.7 seconds.
    static constexpr double FILLING_MACHINE_DELAY_SECONDS = 1.0;
    static constexpr double TRUCK_DELAY_SECONDS = 1.2;
    // The three stages form a fixed sequence in which each starts the next, so entering at a later
    // one leaves out the parts before it.
    void ShowMixer();
    void ShowFillingMachine();
    void ShowTowerAndTruck();

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowFirstPump : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowFirstPump";
    ShowFirstPump(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // Water below this brings in the caves.
    static constexpr int64_t LOW_WATER = 1000;
    // Runs between two checks for open dialogs, so the speech comes at least this long after the
    // first quiet moment.
    static constexpr double WAIT_SECONDS = 1.5;
    // Leaves a short pause between hiding the character and moving the camera.
    static constexpr double AFTER_CLICK_SECONDS = 0.2;
    static constexpr const char* SPEECH_TEXT =
        "Oh no, it seems that we run out water! We need a water production. Build it!";
    // The stages run in the order declared here, from low water to the tap. ContinueStep goes
    // straight to OnClick when the scene has no character.
    void CheckStateCondition(const GigaNumber& waterCounter);
    void CheckIfModalsAreClosed(bool isAnyModalActive);
    void Wait();
    void ContinueStep(bool isAnyModalActive);
    void OnClick();

private:
    engine::rx::Subscriptions subscriptions;
};

class ShowSecondPump : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowSecondPump";
    ShowSecondPump(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // Cave 0 at this level opens the second cave.
    static constexpr int32_t CAVE_LEVEL = 100;
    // The count serves only as the trigger; the method looks up caves 0 and 1 itself.
    void CheckStateCondition(int32_t caveCount);

private:
    // Holds the watch for the cave count and then the one for the level of cave 0.
    engine::rx::Subscriptions subscriptions;
};

class ShowSecondFarm : public GenericOnBoardingStep {
public:
    static constexpr const char* STEP_NAME = "ShowSecondFarm";
    ShowSecondFarm(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;
    // Floor 0 above this level opens the second floor.
    static constexpr int32_t FARM_LEVEL = 9;
    // Skipped when the first chain's onboarding is already completed, as StartStep then resolves
    // directly.
    void CheckStateCondition(int32_t floorCount);

private:
    engine::rx::Subscriptions subscriptions;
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
