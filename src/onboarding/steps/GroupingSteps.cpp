/*
 * Steps that give the tutorial graph its structure and its savegame keys. Except for
 * IntroduceStatusButtons, they have an empty pre-state and resolve the moment they start, so the
 * walk passes straight through them to their sub-steps and next steps. IntroduceStatusButtons
 * instead waits for the first farm to pass a level, or resolves at once if the first onboarding is
 * already completed, and then switches the status buttons on. All of them end in
 * OnFinishedStep(true), which saves the progress and sends the statistics event.
 */
#include "onboarding/steps/GroupingSteps.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "onboarding/steps/RevealStepAccess.h"
#include "onboarding/steps/StandardPCOnboarding.h"

namespace game {

// STEP_NAME becomes part of baseKey, so changing it would make saved progress of this step
// unreachable; the same holds for the other steps here.
IntroduceSlotMachine::IntroduceSlotMachine(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Nothing to put back before the step: it changes no scene or flag of its own.
void IntroduceSlotMachine::SetPreState() {}
// Needs no subscription and no cancel handling, because CheckAndStartStep has already turned away
// a step of an ended show.
void IntroduceSlotMachine::StartStep() {
    ResolveStep();
}
// The event is tracked once per savegame: a later show finds wasExecuted set and re-enters through
// OnFinishedStep(false) or goes directly to OnFullyFinishedStep.
void IntroduceSlotMachine::ResolveStep() {
    OnFinishedStep(true);
}

IntroDialogue::IntroDialogue(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroDialogue::SetPreState() {}
// No dialogue opens from this call; the step itself is done immediately.
void IntroDialogue::StartStep() {
    ResolveStep();
}
void IntroDialogue::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceFirstFarm::IntroduceFirstFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceFirstFarm::SetPreState() {}
void IntroduceFirstFarm::StartStep() {
    ResolveStep();
}
// Marks only this step as executed. It becomes fully executed after its last sub-step has
// reported, or in this same call if it has none.
void IntroduceFirstFarm::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceTransport::IntroduceTransport(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceTransport::SetPreState() {}
// May return only after several further steps have run, as steps that resolve at once start their
// successors in the same call.
void IntroduceTransport::StartStep() {
    ResolveStep();
}
void IntroduceTransport::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceProduction::IntroduceProduction(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceProduction::SetPreState() {}
void IntroduceProduction::StartStep() {
    ResolveStep();
}
// Any state a sub-step relies on would have to be set ahead of OnFinishedStep, since that call
// already starts the sub-steps.
void IntroduceProduction::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceFirstPump::IntroduceFirstPump(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceFirstPump::SetPreState() {}
void IntroduceFirstPump::StartStep() {
    ResolveStep();
}
// If the show has ended, OnFinishedStep still saves wasExecuted but starts nothing after it.
void IntroduceFirstPump::ResolveStep() {
    OnFinishedStep(true);
}

IntroducePumpSupervisor::IntroducePumpSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroducePumpSupervisor::SetPreState() {}
void IntroducePumpSupervisor::StartStep() {
    ResolveStep();
}
// The pcId handed to the constructor goes into the statistics event along with the step name, so
// the same step is told apart between chains.
void IntroducePumpSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceSecondPump::IntroduceSecondPump(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceSecondPump::SetPreState() {}
void IntroduceSecondPump::StartStep() {
    ResolveStep();
}
void IntroduceSecondPump::ResolveStep() {
    OnFinishedStep(true);
}

// This name is matched as text in NextStepKey: a RequestRating that follows this step is saved
// under this step's baseKey instead of beside it.
IntroduceFirstFarmUpgrade::IntroduceFirstFarmUpgrade(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceFirstFarmUpgrade::SetPreState() {}
void IntroduceFirstFarmUpgrade::StartStep() {
    ResolveStep();
}
void IntroduceFirstFarmUpgrade::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceSecondFarm::IntroduceSecondFarm(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceSecondFarm::SetPreState() {}
void IntroduceSecondFarm::StartStep() {
    ResolveStep();
}
// Next steps start only once the sub-steps are through, so a sub-step that waits holds back what
// follows this step.
void IntroduceSecondFarm::ResolveStep() {
    OnFinishedStep(true);
}

// Stands on both sides of the nesting table. Coming after IntroduceFirstFarmUpgrade with key "K",
// it has the baseKey "K.IntroduceFirstFarmUpgrade.0.RequestRating.0", and a ShowAllFarms after it
// goes one level deeper.
RequestRating::RequestRating(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void RequestRating::SetPreState() {}
void RequestRating::StartStep() {
    ResolveStep();
}
void RequestRating::ResolveStep() {
    OnFinishedStep(true);
}

// Nested only when RequestRating is the predecessor; added after another step it gets that step's
// key and is its sibling.
ShowAllFarms::ShowAllFarms(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowAllFarms::SetPreState() {}
void ShowAllFarms::StartStep() {
    ResolveStep();
}
void ShowAllFarms::ResolveStep() {
    OnFinishedStep(true);
}

// The one step here with a condition: it listens to the level of farm 0 and keeps its subscription
// in subscriptions.
IntroduceStatusButtons::IntroduceStatusButtons(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceStatusButtons::SetPreState() {}
void IntroduceStatusButtons::StartStep() {
    // With the first onboarding completed there is no farm level to wait for, so the buttons come
    // at once.
    if (RevealStepAccess::FirstPcOnboardingCompleted(pcId)) {
        ResolveStep();
        return;
    }
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    // Chain, farm handler and farm can each be missing; every such case ends in a null pointer
    // here.
    StandardFarmHandler* first = chain && chain->farmHandler ? chain->farmHandler->GetFarm(0) : nullptr;
    // Returns without a subscription, leaving the step unexecuted so that the next show tries
    // again.
    if (!first || !first->entityModel) return;
    // Ends with the show or with the step, whichever comes first. The comparison is strict: a
    // level equal to FARM_LEVEL is filtered out, FARM_LEVEL + 1 passes, and First then closes the
    // stream so that further upgrades do not resolve the step again.
    first->GetEntityLevel()
        .ChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const int32_t& level) { return level > FARM_LEVEL; })
        .First()
        .Subscribe([this](const int32_t& level) { CheckFarmLevel(level); })
        .AddTo(subscriptions);
}
// Repeats the stream's test, so a direct call with a lower level has no effect.
void IntroduceStatusButtons::CheckFarmLevel(int32_t level) {
    if (level > FARM_LEVEL) ResolveStep();
}
// The flag is set before OnFinishedStep, so sub-steps and next steps started from there already
// find the status buttons on. The cast gives null for a missing onboarding or one of another type;
// the flag is then skipped and the step finishes all the same.
void IntroduceStatusButtons::ResolveStep() {
    // The pump, transport and factory handlers show their status buttons from now on.
    if (auto* onboarding = dynamic_cast<StandardPCOnboarding*>(GetOnboarding())) onboarding->SetWithStatusButtons(true);
    OnFinishedStep(true);
}

IntroduceFarmStatusButton::IntroduceFarmStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceFarmStatusButton::SetPreState() {}
void IntroduceFarmStatusButton::StartStep() {
    ResolveStep();
}
// Does not touch the status button flag, which IntroduceStatusButtons sets for the chain.
void IntroduceFarmStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

IntroducePumpStatusButton::IntroducePumpStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroducePumpStatusButton::SetPreState() {}
void IntroducePumpStatusButton::StartStep() {
    ResolveStep();
}
void IntroducePumpStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceTransportStatusButton::IntroduceTransportStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceTransportStatusButton::SetPreState() {}
void IntroduceTransportStatusButton::StartStep() {
    ResolveStep();
}
// Reports only this step's own completion; the parent, if there is one, counts it through
// OnSubstepFinished.
void IntroduceTransportStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceProductionStatusButton::IntroduceProductionStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceProductionStatusButton::SetPreState() {}
void IntroduceProductionStatusButton::StartStep() {
    ResolveStep();
}
void IntroduceProductionStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceProductionSupervisor::IntroduceProductionSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceProductionSupervisor::SetPreState() {}
// Does not check whether a supervisor exists; being reached by the walk is the only condition.
void IntroduceProductionSupervisor::StartStep() {
    ResolveStep();
}
void IntroduceProductionSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceTransportSupervisor::IntroduceTransportSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceTransportSupervisor::SetPreState() {}
void IntroduceTransportSupervisor::StartStep() {
    ResolveStep();
}
void IntroduceTransportSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceFarmSupervisor::IntroduceFarmSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceFarmSupervisor::SetPreState() {}
void IntroduceFarmSupervisor::StartStep() {
    ResolveStep();
}
// As a sub-step, this one runs beside its siblings and does not wait for those started before it.
void IntroduceFarmSupervisor::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceBeach::IntroduceBeach(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceBeach::SetPreState() {}
void IntroduceBeach::StartStep() {
    ResolveStep();
}
void IntroduceBeach::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceBottomBar::IntroduceBottomBar(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceBottomBar::SetPreState() {}
// A step that was executed in an earlier show does not come through here again; the walk goes on
// from its saved flags.
void IntroduceBottomBar::StartStep() {
    ResolveStep();
}
void IntroduceBottomBar::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceStatisticsButton::IntroduceStatisticsButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceStatisticsButton::SetPreState() {}
void IntroduceStatisticsButton::StartStep() {
    ResolveStep();
}
void IntroduceStatisticsButton::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceShopAndInventoryButton::IntroduceShopAndInventoryButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceShopAndInventoryButton::SetPreState() {}
void IntroduceShopAndInventoryButton::StartStep() {
    ResolveStep();
}
// Sets neither the shop nor the inventory flag; the call only moves the walk on.
void IntroduceShopAndInventoryButton::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceBoostButton::IntroduceBoostButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceBoostButton::SetPreState() {}
void IntroduceBoostButton::StartStep() {
    ResolveStep();
}
void IntroduceBoostButton::ResolveStep() {
    OnFinishedStep(true);
}

IntroduceWorldButton::IntroduceWorldButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void IntroduceWorldButton::SetPreState() {}
// Reached again in a later show only if wasExecuted was never saved as true.
void IntroduceWorldButton::StartStep() {
    ResolveStep();
}
// If this is the last registered step to become fully executed, the call leads on to the
// onboarding's completion event.
void IntroduceWorldButton::ResolveStep() {
    OnFinishedStep(true);
}

}  // namespace game
