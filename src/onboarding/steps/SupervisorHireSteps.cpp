/*
 * Guides the player to the first supervisor hire of an area and finishes once one is assigned to
 * the entity. StartStep creates two guidance machines and subscribes to three things: open
 * dialogs, the cash balance and the state of the supervisor figure. Dialog and cash changes update
 * two booleans, and handleClickStates picks the guidance from them; the figure's state leads to
 * completion. The subclasses supply just the area, the entity and how long the completion watch
 * lasts.
 */
#include "onboarding/steps/SupervisorHireSteps.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "economy/wallets/MoneyCounter.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "onboarding/guidance/HighlightIdleWorkersStateMachine.h"
#include "onboarding/guidance/GuidedStep.h"
#include "onboarding/guidance/OnboardingClickStateMachine.h"
#include "onboarding/guidance/TutorialScene.h"
#include "onboarding/steps/GuidedStepSupport.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/BoostManagerUpgradeManager.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorCohortControl.h"
#include "ui/dialogs/OpenDialogs.h"

namespace game {

SupervisorHireStep::SupervisorHireStep(std::string key, PcId pcId, int32_t number, std::string stepName,
                                       ApplicationField area, bool conditionEndsWithGuidance)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, std::move(stepName)),
      area(area),
      conditionEndsWithGuidance(conditionEndsWithGuidance) {}

SupervisorHireStep::~SupervisorHireStep() = default;

void SupervisorHireStep::SetPreState() {}

// The machines are created before any subscription, because a subscription can deliver its current
// value at once and so reach handleClickStates while StartStep is still running.
void SupervisorHireStep::StartStep() {
    // A step resolved here returns before any machine or subscription of its own exists.
    if (GuidedStep::ResolveIfLaterChain(*this)) return;
    guided::WithdrawGuidanceOnHide(*this, subscriptions);
    highlightIdleWorkersStateMachine = std::make_shared<HighlightIdleWorkersStateMachine>(pcId, true);
    // Aimed by handleClickStates before every start.
    clickStateMachine = std::make_shared<OnboardingClickStateMachine>(nullptr, false, true);
    GuidedStep::DestroyMachinesOnEnd(*this, subscriptions, highlightIdleWorkersStateMachine, clickStateMachine);

    const auto until = GuidedStep::EndSignal(*this, true, true, true);
    OpenDialogs::AnyOpen()
        .ChangeAsObservable(true)
        .TakeUntil(until)
        .Subscribe([this](const bool& isOpen) { setIsModalOpen(isOpen); })
        .AddTo(subscriptions);
    // Without a cash counter hiringIsPossible keeps its value, which is false at first, so the
    // supervisor button is not pointed at.
    if (MoneyCounter* cash = guided::CashOf(pcId)) {
        cash->ChangeAsObservable(true)
            .TakeUntil(until)
            .Subscribe([this](const GigaNumber& value) { setIsHiringPossible(value); })
            .AddTo(subscriptions);
    }
    // Needed because the setters ignore unchanged values. With no dialog open and too little cash,
    // both first values equal the initial false, and without this call no guidance would start.
    handleClickStates();

    ProductiveEntityControl* entity = Entity();
    // Without an entity there is no figure to watch, so no completion is subscribed.
    if (!entity) return;
    // The pump step passes true and gets the same end signal as the guidance; the farm step passes
    // false, so its completion watch does not end on the main-condition signal.
    GuidedStep::OnFirstMatch<ManagerState>(
        subscriptions, TutorialScene::Current().FigureStateOf(entity), GuidedStep::EndSignal(*this, true, conditionEndsWithGuidance, true),
        [](const ManagerState& s) { return guided::SupervisorAssigned(s); }, [this](const ManagerState& state) { CheckStateCondition(state); });
}

void SupervisorHireStep::setIsModalOpen(bool isOpen) {
    // Repeated values are dropped, so running guidance is not restarted for nothing.
    if (isOpen == modalIsOpen) return;
    modalIsOpen = isOpen;
    handleClickStates();
}

void SupervisorHireStep::setIsHiringPossible(const GigaNumber& cash) {
    // Read anew each time: the price rises with every cash hire in the area.
    const bool possible = cash >= BoostManagerUpgradeManager::Instance()->GetManagerPurchasePrice(pcId, area);
    // Acts only when the answer flips. At a price of 100, a rise from 80 to 100 starts the click
    // guidance, since equal cash is enough, and a further rise to 150 changes nothing.
    if (possible == hiringIsPossible) return;
    hiringIsPossible = possible;
    handleClickStates();
}

// Stops everything, then chooses anew. Dialog open: the buy button if it is this entity's dialog
// and the hire is affordable, otherwise no guidance. Dialog closed: the supervisor button if
// affordable, otherwise the idle-worker highlight.
void SupervisorHireStep::handleClickStates() {
    guided::HidePointerAtOnce();
    if (clickStateMachine) clickStateMachine->Stop();
    if (highlightIdleWorkersStateMachine) highlightIdleWorkersStateMachine->Stop();
    // Checked after the stops, so that a machine which does exist is stopped even when the other
    // is missing.
    if (!clickStateMachine || !highlightIdleWorkersStateMachine) return;

    ProductiveEntityControl* entity = Entity();
    if (modalIsOpen) {
        // Inside the dialog only while it was opened for this entity and the hire is affordable.
        SupervisorBoostControl* boost = entity ? entity->GetSupervisorBoostControl() : nullptr;
        SupervisorCohortControl* cohort = boost ? boost->supervisorCohortControl : nullptr;
        // A cohort is found only through the entity, so entity cannot be null once cohort is set.
        if (hiringIsPossible && cohort && cohort->GetRelatedEntityNumber() == entity->GetEntityNumber()) {
            clickStateMachine->SetClickableObject(guided::ButtonOf(entity, TutorialScene::Button::HireWithCash));
            clickStateMachine->Start();
        }
        return;
    }
    if (hiringIsPossible) {
        clickStateMachine->SetClickableObject(guided::ButtonOf(entity, TutorialScene::Button::Supervisor));
        clickStateMachine->Start();
        return;
    }
    highlightIdleWorkersStateMachine->Start();
}

// The state is not read, because the subscription has already filtered for an assigned supervisor.
void SupervisorHireStep::CheckStateCondition(ManagerState) {
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, true);
}

void SupervisorHireStep::ResolveStep() {
    // Turned on before the step finishes, so steps that start afterwards find it on. The pump,
    // transport and production supervisor reveals wait for this same flag, so either hire step
    // opens them all.
    if (StandardPCOnboarding* onboarding = guided::OnboardingOf(pcId)) onboarding->SetWithSupervisors(true);
    OnFinishedStep(true);
}

// --- the two steps ---

HireFirstPumpSupervisor::HireFirstPumpSupervisor(std::string key, PcId pcId, int32_t number)
    : SupervisorHireStep(std::move(key), std::move(pcId), number, STEP_NAME, ApplicationField::Pump, true) {}

// Null without a chain or pump handler; StartStep and handleClickStates both allow for that.
ProductiveEntityControl* HireFirstPumpSupervisor::Entity() const {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    return chain && chain->pumpHandler ? chain->pumpHandler->GetCave(0) : nullptr;
}

HireFirstFarmSupervisor::HireFirstFarmSupervisor(std::string key, PcId pcId, int32_t number)
    : SupervisorHireStep(std::move(key), std::move(pcId), number, STEP_NAME, ApplicationField::Farm, false) {}

ProductiveEntityControl* HireFirstFarmSupervisor::Entity() const {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    return chain && chain->farmHandler ? chain->farmHandler->GetFarm(0) : nullptr;
}

}  // namespace game
