/*
 * Keeps supervisor figures hidden until the onboarding reaches them, then shows the places where
 * supervisors can be hired, and later unlocks the details of the upgrade dialogs. The supervisor
 * steps wait for a reveal flag and resolve by setting placeholders; the detail steps resolve by
 * turning on a flag of their own. The farm reveal follows withFarmSupervisor, while pump,
 * transport and factory share withSupervisors, which the hire steps turn on. Waiting is done with
 * subscriptions that start from the current value, so a condition already met when a step starts
 * counts too.
 */
#include "chain/BuildTypes.h"
#include "onboarding/steps/SupervisorRevealSteps.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/steps/RevealStepAccess.h"
#include "onboarding/steps/StandardPCOnboarding.h"
#include "supervisors/SupervisorBoostControl.h"
#include "supervisors/SupervisorModel.h"
#include "supervisors/views/SupervisorPersonControl.h"
#include "world/views/ChainPartViews.h"

namespace game {

namespace {

using Mode = BuildTypes::BuildMode;
using ManagerState = SupervisorModel::ManagerState;

// Prefers the onboarding the step is attached to. If that is missing or of another type, the chain
// is looked up through the game state, which may also give null.
StandardPCOnboarding* OnboardingOf(const GenericOnBoardingStep& step) {
    if (auto* onboarding = dynamic_cast<StandardPCOnboarding*>(step.GetOnboarding())) return onboarding;
    return RevealStepAccess::Onboarding(step.pcId);
}

// A flag that is not bound yet counts as off.
bool IsOn(const std::unique_ptr<BoolFromSavegame>& flag) {
    return flag && flag->Value();
}

// The flag's changes, current value first, until the first true; never without the flag.
engine::rx::Observable<bool> TurnsOn(const std::unique_ptr<BoolFromSavegame>& flag) {
    if (!flag) return engine::rx::Observable<bool>::Never();
    // For the values false, true, false, true this fires once, at the first true. A flag that is
    // already on fires during the subscription.
    return flag->ChangeAsObservable(true).Where([](const bool& on) { return on; }).First();
}

engine::rx::Observable<Mode> BuildModeOf(const ProductiveEntityControl* entity) {
    // Without a model there is no build mode to read, so the caller gets a stream that stays
    // silent instead of a null to check.
    if (!entity || !entity->entityModel) return engine::rx::Observable<Mode>::Never();
    return entity->GetBuildModeEnumType().ChangeAsObservable(true);
}

StandardFarmHandler* Floor(const PcId& pcId, int32_t number) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    return chain && chain->farmHandler ? chain->farmHandler->GetFarm(number) : nullptr;
}

StandardPumpHandler* Cave(const PcId& pcId, int32_t number) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    return chain && chain->pumpHandler ? chain->pumpHandler->GetCave(number) : nullptr;
}

StandardTransportHandler* Transport(const PcId& pcId) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    return chain ? chain->transportHandler.get() : nullptr;
}

// Gives the address of an object reached through the factory handler, so the pointer must not be
// kept longer than the chain.
ProductiveEntityControl* Factory(const PcId& pcId) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    return chain && chain->factoryHandler ? &chain->factoryHandler->GetFactory() : nullptr;
}

// Hiding writes to the figure alone: the entity's supervisor control keeps its own state.
void HideFigure(SupervisorPersonControl* figure) {
    if (figure) figure->SetManagerState(ManagerState::NoShow);
}

// Each link from the floor to its view to the figure may be missing, for example before the view
// exists; then there is nothing to hide.
void HideFloorFigure(const PcId& pcId) {
    StandardFarmHandler* floor = Floor(pcId, 0);
    FarmControl* view = floor ? floor->GetFarmControl() : nullptr;
    HideFigure(view ? view->GetSupervisorPerson() : nullptr);
}

void HideCaveFigure(const PcId& pcId) {
    StandardPumpHandler* cave = Cave(pcId, 0);
    PumpControl* view = cave ? cave->GetPumpControl() : nullptr;
    HideFigure(view ? view->GetSupervisorPerson() : nullptr);
}

// The transport's view is reached through one more object than a floor's or a cave's: handler,
// transport, then view.
void HideTransportFigure(const PcId& pcId) {
    StandardTransportHandler* transport = Transport(pcId);
    FarmTransportControl* view = transport ? transport->GetTransport().GetFarmTransport() : nullptr;
    HideFigure(view ? view->GetSupervisorPerson() : nullptr);
}

void HideFactoryFigure(const PcId& pcId) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    FactoryControl* view = chain && chain->factoryHandler ? chain->factoryHandler->GetFactory().GetFactoryControl() : nullptr;
    HideFigure(view ? view->GetSupervisorPerson() : nullptr);
}

// The empty place where a supervisor can be hired.
void ShowPlace(ProductiveEntityControl* entity) {
    // Goes through the entity's boost control, unlike HideFigure, so here the control's own state
    // changes too. An entity without such a control is skipped.
    if (SupervisorBoostControl* boost = entity ? entity->GetSupervisorBoostControl() : nullptr) {
        boost->SetSupervisorState(ManagerState::Placeholder);
    }
}

// The figure's state, current value first, until a supervisor is first at work there.
engine::rx::Observable<ManagerState> SupervisorAtWork(ProductiveEntityControl* entity) {
    SupervisorPersonControl* figure = entity ? entity->GetSupervisorPerson() : nullptr;
    if (!figure) return engine::rx::Observable<ManagerState>::Never();
    // Ready, boosting and cooling down all mean that a supervisor is present. NoShow and
    // Placeholder do not pass, so neither hiding the figure nor showing the empty place can
    // complete a step.
    return figure->GetManagerState()
        .Where([](const ManagerState& state) {
            return state == ManagerState::ReadyToBoost || state == ManagerState::BoostIsActive ||
                   state == ManagerState::Cooldown;
        })
        .First();
}

}  // namespace

// --- farm floors ---

ShowFarmSupervisor::ShowFarmSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Hides the figure ahead of the start while the reveal is still due. With the flag on it is left
// as it is.
void ShowFarmSupervisor::SetPreState() {
    StandardPCOnboarding* onboarding = OnboardingOf(*this);
    if (onboarding && !IsOn(onboarding->withFarmSupervisor)) HideFloorFigure(pcId);
}
// Waits in two stages: first for floor 0 to reach BuildupBasic, then, in CheckState, for the flag.
// If the flag is already on, both are skipped and the step resolves at once.
void ShowFarmSupervisor::StartStep() {
    StandardPCOnboarding* onboarding = OnboardingOf(*this);
    if (onboarding && IsOn(onboarding->withFarmSupervisor)) {
        ResolveStep();
        return;
    }
    HideFloorFigure(pcId);
    // A floor that is already in BuildupBasic passes at once, because the current mode is
    // delivered first. The callback uses a bare this, so the watch must not outlive the step; the
    // cancel signal ends it with the show.
    BuildModeOf(Floor(pcId, 0))
        .TakeUntil(CancelSignal())
        .Where([](const Mode& mode) { return mode == Mode::BuildupBasic; })
        .First()
        .Subscribe([this](const Mode& mode) { CheckState(mode); })
        .AddTo(subscriptions);
}
void ShowFarmSupervisor::CheckState(BuildTypes::BuildMode) {
    // The floor's build shows its figure again; it stays hidden until the flag is on.
    HideFloorFigure(pcId);
    StandardPCOnboarding* onboarding = OnboardingOf(*this);
    // Without an onboarding there is no flag to wait for, so the figure stays hidden and the step
    // stays open.
    if (!onboarding) return;
    TurnsOn(onboarding->withFarmSupervisor)
        .TakeUntil(CancelSignal())
        .Subscribe([this](const bool&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowFarmSupervisor::ResolveStep() {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    if (FloorManager* floors = chain ? chain->farmHandler.get() : nullptr) {
        // Covers every floor, not just floor 0, whose figure was hidden: with three floors the
        // places 0, 1 and 2 are set.
        for (int32_t i = 0; i < floors->GetNumberOfFarms(); ++i) ShowPlace(floors->GetFarm(i));
    }
    OnFinishedStep(true);
}

ShowFarmUpgradeModalDetails::ShowFarmUpgradeModalDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowFarmUpgradeModalDetails::SetPreState() {}
// Has no condition of its own. The graph places it below HireFirstFarmSupervisor, while the other
// three detail steps watch for a supervisor at work.
void ShowFarmUpgradeModalDetails::StartStep() {
    ResolveStep();
}
void ShowFarmUpgradeModalDetails::ResolveStep() {
    // The flag is set before the step finishes, so whatever follows the finish already sees it on.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithFarmUpgradeModalParams(true);
    OnFinishedStep(true);
}

// --- pump caves ---

ShowPumpSupervisor::ShowPumpSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Nothing is hidden in advance; the cave's figure is hidden in CheckState, once the cave is built.
void ShowPumpSupervisor::SetPreState() {}
// Same two stages as the farm version, but for cave 0 and with withSupervisors as the flag. The
// watches also end when the step finishes, so a step completed in another way is not resolved
// again by them.
void ShowPumpSupervisor::StartStep() {
    StandardPCOnboarding* onboarding = OnboardingOf(*this);
    if (onboarding && IsOn(onboarding->withSupervisors)) {
        ResolveStep();
        return;
    }
    BuildModeOf(Cave(pcId, 0))
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const Mode& mode) { return mode == Mode::BuildupBasic; })
        .First()
        .Subscribe([this](const Mode& mode) { CheckState(mode); })
        .AddTo(subscriptions);
}
void ShowPumpSupervisor::CheckState(BuildTypes::BuildMode) {
    // Hidden only after the build has been seen and before the flag is watched, so if the flag is
    // already on by then, the placeholder set by ResolveStep comes last and stays.
    HideCaveFigure(pcId);
    StandardPCOnboarding* onboarding = OnboardingOf(*this);
    if (!onboarding) return;
    TurnsOn(onboarding->withSupervisors)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Subscribe([this](const bool&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowPumpSupervisor::ResolveStep() {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    if (CaveManager* caves = chain ? chain->pumpHandler.get() : nullptr) {
        // Sets the place on all caves, including those beyond the first one that the wait was
        // about.
        for (int32_t i = 0; i < caves->GetNumberOfCaves(); ++i) ShowPlace(caves->GetCave(i));
    }
    OnFinishedStep(true);
}

ShowPumpUpgradeModalDetails::ShowPumpUpgradeModalDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowPumpUpgradeModalDetails::SetPreState() {}
// Watches cave 0 alone. If its figure does not exist at this moment the stream stays silent,
// because the figure is looked up once, when the step starts.
void ShowPumpUpgradeModalDetails::StartStep() {
    SupervisorAtWork(Cave(pcId, 0))
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Subscribe([this](const ManagerState&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowPumpUpgradeModalDetails::ResolveStep() {
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithPumpUpgradeModalParams(true);
    OnFinishedStep(true);
}

// --- transport ---

ShowTransportSupervisor::ShowTransportSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowTransportSupervisor::SetPreState() {}
// Has no build stage: the transport's figure is hidden at once and only the flag is awaited.
// Without an onboarding the step neither hides nor resolves anything.
void ShowTransportSupervisor::StartStep() {
    StandardPCOnboarding* onboarding = OnboardingOf(*this);
    if (!onboarding) return;
    if (IsOn(onboarding->withSupervisors)) {
        ResolveStep();
        return;
    }
    // Comes before the subscription, so that hiding cannot overwrite the placeholder that
    // ResolveStep sets.
    HideTransportFigure(pcId);
    TurnsOn(onboarding->withSupervisors)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Subscribe([this](const bool&) { ResolveStep(); })
        .AddTo(subscriptions);
}
// Without a transport the place is skipped but the step still finishes, so the tutorial is not
// held up.
void ShowTransportSupervisor::ResolveStep() {
    if (StandardTransportHandler* transport = Transport(pcId)) ShowPlace(&transport->GetTransport());
    OnFinishedStep(true);
}

ShowTransportUpgradeModalDetails::ShowTransportUpgradeModalDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowTransportUpgradeModalDetails::SetPreState() {}
void ShowTransportUpgradeModalDetails::StartStep() {
    StandardTransportHandler* transport = Transport(pcId);
    // A missing transport is passed on as null, which SupervisorAtWork turns into a stream that
    // stays silent.
    SupervisorAtWork(transport ? &transport->GetTransport() : nullptr)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Subscribe([this](const ManagerState&) { ResolveStep(); })
        .AddTo(subscriptions);
}
// Reached once a supervisor is at work on the transport. The flag is skipped without an
// onboarding, but the step still finishes.
void ShowTransportUpgradeModalDetails::ResolveStep() {
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithTransportUpgradeModalParams(true);
    OnFinishedStep(true);
}

// --- factory ---

ShowProductionSupervisor::ShowProductionSupervisor(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

// Hides the factory's figure ahead of the start, as the farm step does, but depends on
// withSupervisors. StartStep hides it again, because the figure may have been shown in between.
void ShowProductionSupervisor::SetPreState() {
    StandardPCOnboarding* onboarding = OnboardingOf(*this);
    if (onboarding && !IsOn(onboarding->withSupervisors)) HideFactoryFigure(pcId);
}
void ShowProductionSupervisor::StartStep() {
    StandardPCOnboarding* onboarding = OnboardingOf(*this);
    if (!onboarding) return;
    // On a later show with the flag already saved as on, the step goes straight to setting the
    // place.
    if (IsOn(onboarding->withSupervisors)) {
        ResolveStep();
        return;
    }
    HideFactoryFigure(pcId);
    TurnsOn(onboarding->withSupervisors)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Subscribe([this](const bool&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowProductionSupervisor::ResolveStep() {
    // There is a single factory, so no loop is needed; a null factory is ignored by ShowPlace.
    ShowPlace(Factory(pcId));
    OnFinishedStep(true);
}

ShowProductionUpgradeModalDetails::ShowProductionUpgradeModalDetails(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowProductionUpgradeModalDetails::SetPreState() {}
void ShowProductionUpgradeModalDetails::StartStep() {
    // Any of the three working states is enough, so a supervisor hired before this step started,
    // even one now in cooldown, resolves it at once.
    SupervisorAtWork(Factory(pcId))
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Subscribe([this](const ManagerState&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowProductionUpgradeModalDetails::ResolveStep() {
    // Each area has its own detail flag, so unlocking the production details leaves the farm, pump
    // and transport dialogs as they are.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithProductionUpgradeModalParams(true);
    OnFinishedStep(true);
}

}  // namespace game
