#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/values/GigaNumber.h"
#include "engine/Rx.h"
#include "onboarding/steps/GenericOnBoardingStep.h"
#include "supervisors/SupervisorModel.h"

namespace game {

class HighlightIdleWorkersStateMachine;
class OnboardingClickStateMachine;
class ProductiveEntityControl;

// Guided steps that lead the player to hire the first supervisor of an area: the pointer on the
// entity's supervisor figure, then on the hire dialog's buy button, or the idle-worker highlight
// while the hire is not affordable. Both complete once a supervisor works on the entity.
class SupervisorHireStep : public GenericOnBoardingStep {
public:
    using ApplicationField = SupervisorModel::ApplicationField;
    using ManagerState = SupervisorModel::ManagerState;

    ~SupervisorHireStep() override;
    void SetPreState() override;
    void StartStep() override;
    void ResolveStep() override;

    void setIsModalOpen(bool isOpen);
    void setIsHiringPossible(const GigaNumber& cash);
    // Chooses what guidance runs; at most one machine runs at a time.
    void handleClickStates();
    // The completion, with the ring out.
    void CheckStateCondition(ManagerState state);

    bool hiringIsPossible = false;
    bool modalIsOpen = false;
    std::shared_ptr<HighlightIdleWorkersStateMachine> highlightIdleWorkersStateMachine;
    std::shared_ptr<OnboardingClickStateMachine> clickStateMachine;

protected:
    SupervisorHireStep(std::string key, PcId pcId, int32_t number, std::string stepName, ApplicationField area,
                       bool conditionEndsWithGuidance);

    // The entity the step teaches to automate: floor 0 or cave 0.
    virtual ProductiveEntityControl* Entity() const = 0;

private:
    ApplicationField area;
    // The pump step's condition also ends with its main-condition signal.
    bool conditionEndsWithGuidance;
    engine::rx::Subscriptions subscriptions;
};

class HireFirstPumpSupervisor : public SupervisorHireStep {
public:
    static constexpr const char* STEP_NAME = "HireFirstPumpSupervisor";
    HireFirstPumpSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;

protected:
    ProductiveEntityControl* Entity() const override;
};

class HireFirstFarmSupervisor : public SupervisorHireStep {
public:
    static constexpr const char* STEP_NAME = "HireFirstFarmSupervisor";
    HireFirstFarmSupervisor(std::string key, PcId pcId, int32_t number);
    void OnLoaded() override;

protected:
    ProductiveEntityControl* Entity() const override;
};

}  // namespace game
