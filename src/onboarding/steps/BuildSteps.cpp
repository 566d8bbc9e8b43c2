/*
 * Three steps lead the player to build floor 0, cave 0 and floor 1. The first two put a click
 * state machine on the slot's build button and complete when the slot's build mode reaches built;
 * the cave step first waits for the camera. The third goes through a chain of callbacks, each of
 * which sets up the next watch: cave built, supervisor assigned, floor built. Only in its last
 * stage does it create a machine, which it starts and stops itself from the dialog and cash
 * conditions. Build modes arrive with their current value first, so a slot that is already built
 * completes its stage without a new change.
 */
#include "chain/BuildTypes.h"
#include "onboarding/steps/BuildSteps.h"

#include <functional>
#include <memory>
#include <utility>

#include "chain/StandardProductionChain.h"
#include "economy/wallets/MoneyCounter.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "onboarding/guidance/GuidedStep.h"
#include "onboarding/guidance/OnboardingClickStateMachine.h"
#include "onboarding/guidance/OnboardingStateMachineTools.h"
#include "onboarding/views/OnboardingPersonControl.h"
#include "onboarding/steps/DialogueStepTools.h"
#include "onboarding/steps/GuidedStepSupport.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "ui/views/dialogs/ModalHandler.h"

namespace game {

namespace {

using Mode = BuildTypes::BuildMode;
using ManagerState = SupervisorModel::ManagerState;
using Type = ProductiveEntityModel::ProductiveType;

StandardFarmHandler* Floor(const PcId& pcId, int32_t number) {
    // Numbers count from zero, so the first floor is 0 and the second is 1. A chain without a farm
    // handler gives null just as a missing chain does, and the callers test only the result.
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    return chain && chain->farmHandler ? chain->farmHandler->GetFarm(number) : nullptr;
}

StandardPumpHandler* Cave(const PcId& pcId, int32_t number) {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    return chain && chain->pumpHandler ? chain->pumpHandler->GetCave(number) : nullptr;
}

// The middle button of the slot's build panel: the free build of a first floor or cave, the cash
// build of a later floor.
engine::GameObject* BuildButtonOf(const GenericFarm* slot) {
    return slot && slot->buildControl ? guided::SceneObjectOf(slot->buildControl->GetMiddleButton()) : nullptr;
}

// The main condition: the slot's build mode (current value first) reaches built, unless the chain is
// hidden or the step finished first.
void WhenBuilt(GenericOnBoardingStep& step, GenericFarm& slot, engine::rx::Subscriptions& subscriptions,
               std::function<void(const Mode&)> then) {
    // The main condition is left out of the end signal; only the cancel and the finish of the step
    // stop this watch. The callback runs at most once, for the first value that is built.
    GuidedStep::OnFirstMatch<Mode>(
        subscriptions, slot.GetBuildModeEnumType().ChangeAsObservable(true),
        GuidedStep::EndSignal(step, true, false, true), [](const Mode& mode) { return mode == Mode::BuildupBasic; },
        std::move(then));
}

// The pointer (and ring) on the slot's build button while no dialog is open, until the step's
// guidance ends.
void GuideToBuildButton(GenericOnBoardingStep& step, GenericFarm& slot,
                        std::shared_ptr<OnboardingClickStateMachine>& machine,
                        engine::rx::Subscriptions& subscriptions) {
    // The machine is written through the reference into the step's own member, so the step keeps
    // it alive and can reach it later.
    machine = std::make_shared<OnboardingClickStateMachine>(BuildButtonOf(&slot), true, true);
    OnboardingStateMachineTools::RunStateMachineWhenModalIsClosed(
        machine, {GuidedStep::CancelSignal(step), GuidedStep::MainConditionSignal(step)});
    GuidedStep::DestroyMachinesOnEnd(step, subscriptions, machine);
}

}  // namespace

// --- BuildFirstFarm ---

BuildFirstFarm::BuildFirstFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

BuildFirstFarm::~BuildFirstFarm() = default;

void BuildFirstFarm::SetPreState() {}

void BuildFirstFarm::StartStep() {
    StandardFarmHandler* floor = Floor(pcId, 0);
    // Without the floor or its model the step sets up nothing: no hide handling, no pointer and no
    // completion watch.
    if (!floor || !floor->entityModel) return;
    guided::WithdrawGuidanceOnHide(*this, subscriptions);
    // The camera glides to the floor; the guidance does not wait for it.
    (void)GuidedStep::ScrollToEntity(pcId, Type::StandardFarm, 0);
    // The guidance is set up before the completion watch. If the floor is already built, the watch
    // completes the step at once, and by then the machine and the subscription that destroys it
    // must be in place.
    GuideToBuildButton(*this, *floor, stateMachine, subscriptions);
    WhenBuilt(*this, *floor, subscriptions, [this](const Mode& mode) { CheckAndTriggerStep(mode); });
}

void BuildFirstFarm::CheckAndTriggerStep(BuildTypes::BuildMode buildMode) {
    // WhenBuilt passes on nothing but the built mode; the test matters for direct calls, since the
    // method is public.
    if (buildMode != Mode::BuildupBasic) return;
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, true);
}

void BuildFirstFarm::ResolveStep() {
    OnFinishedStep(true);
}

// --- BuildFirstPump ---

BuildFirstPump::BuildFirstPump(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

BuildFirstPump::~BuildFirstPump() = default;

void BuildFirstPump::SetPreState() {}

void BuildFirstPump::StartStep() {
    guided::WithdrawGuidanceOnHide(*this, subscriptions);
    // No pointer before the camera has arrived at the cave.
    // Without a camera the scroll ends without a value: that is arrival too.
    auto arrived = std::make_shared<bool>(false);
    // The same callable serves as value handler and as completion handler, so a normal arrival
    // calls it twice: once for the value and once for the end. The flag lets only the first call
    // through, and it is shared because each handler holds its own copy of the lambda. A cancel
    // also ends the stream, and the IsCancelled test keeps that ending from counting as an
    // arrival.
    auto guide = [this, arrived] {
        if (*arrived || IsCancelled()) return;
        *arrived = true;
        GuideToCave();
    };
    GuidedStep::ScrollToEntity(pcId, Type::StandardPump, 0)
        .TakeUntil(GuidedStep::CancelSignal(*this))
        .First()
        .Subscribe([guide](const bool&) { guide(); }, guide)
        .AddTo(subscriptions);
}

void BuildFirstPump::GuideToCave() {
    // The cave is looked up on arrival rather than at the start, so the guidance works with the
    // cave as it is after the scroll.
    StandardPumpHandler* cave = Cave(pcId, 0);
    if (!cave || !cave->entityModel) return;
    GuideToBuildButton(*this, *cave, stateMachine, subscriptions);
    WhenBuilt(*this, *cave, subscriptions, [this](const Mode&) { CheckAndTriggerStep(); });
}

void BuildFirstPump::CheckAndTriggerStep() {
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, true);
}

void BuildFirstPump::ResolveStep() {
    // The line is spoken before the finish is reported. A chain without a character skips the
    // speech, and the step finishes all the same.
    if (OnboardingPersonControl* person = dialogue::CharacterOf(pcId)) person->ShowAndSetSpeechText(SPEECH_TEXT);
    OnFinishedStep(true);
}

// --- BuildSecondFarm ---

BuildSecondFarm::BuildSecondFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

BuildSecondFarm::~BuildSecondFarm() = default;

void BuildSecondFarm::SetPreState() {}

void BuildSecondFarm::StartStep() {
    if (GuidedStep::ResolveIfLaterChain(*this)) return;
    guided::WithdrawGuidanceOnHide(*this, subscriptions);
    StandardPumpHandler* cave = Cave(pcId, 0);
    if (!cave || !cave->entityModel) return;
    // First stage: nothing points at floor 1 yet. A cave that was built earlier moves straight on
    // to the supervisor check.
    WhenBuilt(*this, *cave, subscriptions, [this](const Mode& mode) { CheckIfFirstPumpExists(mode); });
}

void BuildSecondFarm::CheckIfFirstPumpExists(BuildTypes::BuildMode) {
    StandardPumpHandler* cave = Cave(pcId, 0);
    SupervisorPersonControl* figure = cave ? cave->GetSupervisorPerson() : nullptr;
    if (!figure) return;
    // Second stage: waits for the first state that counts as an assigned supervisor. Without a
    // figure to watch, the sequence goes no further than the return above.
    GuidedStep::OnFirstMatch<ManagerState>(subscriptions, figure->GetManagerState(),
                                           GuidedStep::EndSignal(*this, true, false, true),
                                           [](const ManagerState& s) { return guided::SupervisorAssigned(s); },
                                           [this](const ManagerState& state) { CheckIfPumpIsAutomated(state); });
}

void BuildSecondFarm::CheckIfPumpIsAutomated(SupervisorModel::ManagerState) {
    StandardFarmHandler* floor = Floor(pcId, 1);
    if (!floor || !floor->entityModel) return;
    stateMachine = std::make_shared<OnboardingClickStateMachine>(BuildButtonOf(floor), false, true);
    GuidedStep::DestroyMachinesOnEnd(*this, subscriptions, stateMachine);

    // Unlike the end signals of the stage watches, this one includes the main condition, so the
    // cash and dialog watches stop as soon as the build is recognised.
    const auto until = GuidedStep::EndSignal(*this, true, true, true);
    if (MoneyCounter* cash = guided::CashOf(pcId)) {
        cash->ChangeAsObservable(false)
            .TakeUntil(until)
            .Subscribe([this](const GigaNumber& value) { checkIfBuildIsPossible(value); })
            .AddTo(subscriptions);
    }
    ModalHandler::Instance()
        ->isAnyModalActive.ChangeAsObservable(true)
        .TakeUntil(until)
        .Subscribe([this](const bool& isOpen) { checkIfModalIsOpen(isOpen); })
        .AddTo(subscriptions);
    // The setters call handleClickStates only when a flag changes. A first dialog value of false
    // equals the stored flag and triggers nothing, so this call applies the starting state to the
    // new machine.
    handleClickStates();
    WhenBuilt(*this, *floor, subscriptions, [this](const Mode&) { CheckAndTriggerStep(); });
}

void BuildSecondFarm::checkIfBuildIsPossible(const GigaNumber& cash) {
    StandardFarmHandler* floor = Floor(pcId, 1);
    // Exactly enough cash is enough: with a cost of 500, 499 gives false and 500 gives true. The
    // cost is read again at each cash change. A further rise to 501 leaves the flag as it is, so
    // the running pointer is not started a second time.
    const bool possible = floor && floor->entityModel && cash >= floor->GetNextEntityCosts();
    if (possible == buildIsPossible) return;
    buildIsPossible = possible;
    handleClickStates();
}

void BuildSecondFarm::checkIfModalIsOpen(bool isOpen) {
    if (isOpen == modalIsOpen) return;
    modalIsOpen = isOpen;
    handleClickStates();
}

void BuildSecondFarm::handleClickStates() {
    // The setters are public and may run before the last stage has created the machine; the flag
    // is then stored and takes effect when that stage begins.
    if (!stateMachine) return;
    if (!modalIsOpen && buildIsPossible) {
        stateMachine->Start();
    } else {
        stateMachine->Stop();
    }
}

void BuildSecondFarm::CheckAndTriggerStep() {
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, false);
}

void BuildSecondFarm::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
