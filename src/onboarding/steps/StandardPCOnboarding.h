#pragma once

#include <memory>
#include <string>
#include <vector>

#include "onboarding/steps/GenericPCOnboarding.h"
#include "core/values/PcIdCore.h"

namespace game {

// The reveal flags of a chain other than the two bottom-bar buttons, in their saved order
// (the two buttons, bound by this class too, come between withBeachPeople and withSlotMachine).
#define QUENCHOLA_REVEAL_FLAGS_BEFORE_BUTTONS(X)       \
    X(withOnboardingWater, SetWithOnboardingWater)     \
    X(withFirstFarm, SetWithFirstFarm)                 \
    X(withSecondFarm, SetWithSecondFarm)               \
    X(withCaves, SetWithCaves)                         \
    X(withSecondCave, SetWithSecondCave)               \
    X(withTransport, SetWithTransport)                 \
    X(withFarmSupervisor, SetWithFarmSupervisor)       \
    X(withSupervisors, SetWithSupervisors)             \
    X(withStatusButtons, SetWithStatusButtons)         \
    X(withProductionDetails, SetWithProductionDetails) \
    X(withFruitFeeder, SetWithFruitFeeder)             \
    X(withWaterFeeder, SetWithWaterFeeder)             \
    X(withMixer, SetWithMixer)                         \
    X(withFillingMachine, SetWithFillingMachine)       \
    X(withTower, SetWithTower)                         \
    X(withTruck, SetWithTruck)                         \
    X(withGraffiti, SetWithGraffiti)                   \
    X(withRecipePipes, SetWithRecipePipes)             \
    X(withLaboratoryTable, SetWithLaboratoryTable)     \
    X(withBeachDetails, SetWithBeachDetails)           \
    X(withBeachSeller, SetWithBeachSeller)             \
    X(withStreetLamps, SetWithStreetLamps)             \
    X(withSunshades, SetWithSunshades)                 \
    X(withBall, SetWithBall)                           \
    X(withBeachSign, SetWithBeachSign)                 \
    X(withBeachPeople, SetWithBeachPeople)
#define QUENCHOLA_REVEAL_FLAGS_AFTER_BUTTONS(X)                            \
    X(withSlotMachine, SetWithSlotMachine)                                 \
    X(withFarmUpgradeModalParams, SetWithFarmUpgradeModalParams)           \
    X(withPumpUpgradeModalParams, SetWithPumpUpgradeModalParams)           \
    X(withTransportUpgradeModalParams, SetWithTransportUpgradeModalParams) \
    X(withProductionUpgradeModalParams, SetWithProductionUpgradeModalParams)

// The onboarding of a standard chain: its reveal flags, and on every show a fresh step graph that
// is walked from the savegame. The graph of the previous show is written back and unbound when the
// next show begins, so switching chains binds no more values than one graph per chain.
class StandardPCOnboarding : public GenericPCOnboarding {
public:
    StandardPCOnboarding(const std::string& pcKey, const PcId& pcId);
    ~StandardPCOnboarding() override;

    engine::Task<void> initialize() override;
    // The beginning of a show: builds, counts and walks the graph.
    void StartOnboarding();
    // The roots that follow game state alone: supercash, idle cash and slot machine.
    void InitializeStateDependendSteps();
    // The roots of the tutorial proper: intro dialogue, beach and bottom bar.
    void InitializeStepSequence();
    // Loads the step's whole subtree and enters it at once.
    void InitializeSingleStep(GenericOnBoardingStep* step);

#define QUENCHOLA_DECLARE_FLAG(flag, setter) \
    std::unique_ptr<BoolFromSavegame> flag;  \
    void setter(bool value) {                \
        flag->SetValue(value);               \
    }
    QUENCHOLA_REVEAL_FLAGS_BEFORE_BUTTONS(QUENCHOLA_DECLARE_FLAG)
    QUENCHOLA_REVEAL_FLAGS_AFTER_BUTTONS(QUENCHOLA_DECLARE_FLAG)
#undef QUENCHOLA_DECLARE_FLAG

    // The roots of the current show's graph, in root order.
    const std::vector<std::unique_ptr<GenericOnBoardingStep>>& GetRootSteps() const {
        return rootSteps;
    }

    // The six roots of the current show by their place in the root order (owned by rootSteps;
    // null before the first show or where a graph has fewer roots).
    GenericOnBoardingStep* supercashIntroductionStep = nullptr;
    GenericOnBoardingStep* idleCashIntroductionStep = nullptr;
    GenericOnBoardingStep* introduceSlotMachine = nullptr;
    GenericOnBoardingStep* introDialogue = nullptr;
    GenericOnBoardingStep* introduceBeach = nullptr;
    GenericOnBoardingStep* introduceBottomBar = nullptr;

protected:
    // The root steps of a show, each with key baseKey, this chain's pcId and number 0, in root order.
    virtual std::vector<std::unique_ptr<GenericOnBoardingStep>> CreateRootSteps();

    engine::Task<void> load() override;
    engine::Task<void> unLoad() override {
        return engine::Task<void>::CompletedTask();
    }
    engine::Task<void> startWorker() override {
        return engine::Task<void>::CompletedTask();
    }
    engine::Task<void> stopWorker() override {
        return engine::Task<void>::CompletedTask();
    }
    engine::Task<void> startRendering(WorldControl*) override {
        return engine::Task<void>::CompletedTask();
    }
    engine::Task<void> stopRendering() override {
        return engine::Task<void>::CompletedTask();
    }
    engine::Task<void> show() override;
    engine::Task<void> hide() override;

private:
    // Writes the previous show's step flags into the savegame and drops that graph.
    void ReleaseGraph();

    std::vector<std::unique_ptr<GenericOnBoardingStep>> rootSteps;
};

}  // namespace game
