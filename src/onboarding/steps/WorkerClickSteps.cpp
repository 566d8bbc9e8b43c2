/*
 * Guides the player to start workers by hand. The farm, transport and production steps find their
 * entity, then share StartWorkerClick, which runs the click state machine on the worker button and
 * completes the step when the entity reports the START work step. PumpClick works differently: it
 * completes on the tap itself, and shows its pointer and focus ring directly after a delay with no
 * dialog open. Its ResolveStep therefore has to remove both before finishing.
 */
#include "engine/RxTime.h"
#include "onboarding/steps/WorkerClickSteps.h"

#include <utility>

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "engine/Log.h"
#include "entities/factory/StandardFactoryHandler.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "entities/transport/StandardTransportHandler.h"
#include "onboarding/guidance/Guidance.h"
#include "onboarding/guidance/GuidedStep.h"
#include "onboarding/guidance/OnboardingClickStateMachine.h"
#include "onboarding/guidance/OnboardingStateMachineTools.h"
#include "onboarding/guidance/TutorialScene.h"
#include "ui/dialogs/OnboardingPointers.h"
#include "ui/dialogs/OpenDialogs.h"

namespace game {

namespace {

// The entity and its button travel together, but only a null entity counts as no target; the
// button may be null on its own. Neither pointer owns what it points to.
struct WorkerTarget {
    ProductiveEntityControl* entity = nullptr;
    engine::GameObject* button = nullptr;
};

engine::GameObject* WorkerButtonOf(const ProductiveEntityControl* entity) {
    return TutorialScene::Current().ButtonOf(entity, TutorialScene::Button::Worker);
}

// An empty target stands for a missing chain, handler or floor, and StartWorkerClick turns it into
// a warning.
WorkerTarget FirstFloor(const PcId& pcId) {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    StandardFarmHandler* floor = chain && chain->farmHandler ? chain->farmHandler->GetFarm(0) : nullptr;
    if (!floor) return {};
    return {floor, WorkerButtonOf(floor)};
}

WorkerTarget Factory(const PcId& pcId) {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    if (!chain || !chain->factoryHandler) return {};
    // GetFactory returns a reference, so only the chain and the handler need a null check. The
    // target keeps the address, not a copy.
    StandardFactoryEntity& factory = chain->factoryHandler->GetFactory();
    return {&factory, WorkerButtonOf(&factory)};
}

WorkerTarget Transport(const PcId& pcId) {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    if (!chain || !chain->transportHandler) return {};
    StandardTransportEntity& transport = chain->transportHandler->GetTransport();
    return {&transport, WorkerButtonOf(&transport)};
}

// The hand cycles on the worker button while no dialog is open, until the entity begins a work
// cycle. Its step stream replays the latest step, so an entity already working completes at once.
void StartWorkerClick(GenericOnBoardingStep& step, engine::rx::Subscriptions& owner,
                      std::shared_ptr<OnboardingClickStateMachine>& machine, const WorkerTarget& target,
                      const std::function<void()>& complete) {
    // Returns before anything is created, so machine keeps its earlier value and no completion is
    // armed.
    if (!target.entity) {
        engine::Log::Warning("Onboarding: " + step.GetName() + " finds no entity to point at");
        return;
    }
    // Written through the reference into the step's own stateMachine member, which keeps the
    // machine alive after this function returns.
    machine = std::make_shared<OnboardingClickStateMachine>(target.button, false, true);
    OnboardingStateMachineTools::RunStateMachineWhenModalIsClosed(
        machine, {GuidedStep::CancelSignal(step), GuidedStep::MainConditionSignal(step)});
    // Registered before the work-step subscription, because that one can complete the step at
    // once, and the teardown must already be in place by then.
    GuidedStep::DestroyMachinesOnEnd(step, owner, machine);
    // Without a work-step stream the hand still runs, but no completion is subscribed here.
    if (!target.entity->nextWorkStepObservable) return;
    // Other work steps are passed over, and the first START calls complete. The callback is
    // captured by value because the caller's std::function is a temporary that is gone once
    // StartWorkerClick returns.
    GuidedStep::OnFirstMatch<int32_t>(
        owner, target.entity->nextWorkStepObservable->AsObservable(), GuidedStep::EndSignal(step, true, true, true),
        [](const int32_t& workStep) { return workStep == ProductiveEntityControl::START; },
        [complete](const int32_t&) { complete(); });
}

}  // namespace

FarmerClick::FarmerClick(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}
FarmerClick::~FarmerClick() = default;

void FarmerClick::SetPreState() {}
void FarmerClick::StartStep() {
    StartWorkerClick(*this, subscriptions, stateMachine, FirstFloor(pcId), [this] { CheckAndTriggerStep(); });
}
// Runs from the START match, not from a tap, so a cycle begun in another way completes the step as
// well.
void FarmerClick::CheckAndTriggerStep() {
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, false);
}
void FarmerClick::ResolveStep() {
    OnFinishedStep(true);
}

TransportCarrierClick::TransportCarrierClick(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}
TransportCarrierClick::~TransportCarrierClick() = default;

void TransportCarrierClick::SetPreState() {}
void TransportCarrierClick::StartStep() {
    // Differs from the other two shared steps only in the target; the lambda leads back to this
    // step's own CheckAndTriggerStep.
    StartWorkerClick(*this, subscriptions, stateMachine, Transport(pcId), [this] { CheckAndTriggerStep(); });
}
void TransportCarrierClick::CheckAndTriggerStep() {
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, false);
}
void TransportCarrierClick::ResolveStep() {
    OnFinishedStep(true);
}

ProductionClick::ProductionClick(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}
ProductionClick::~ProductionClick() = default;

void ProductionClick::SetPreState() {}
void ProductionClick::StartStep() {
    // The factory is a single entity of the chain, so no index is needed, unlike the farm's floor
    // 0.
    StartWorkerClick(*this, subscriptions, stateMachine, Factory(pcId), [this] { CheckAndTriggerStep(); });
}
void ProductionClick::CheckAndTriggerStep() {
    GuidedStep::CheckAndTriggerStep(*this, subscriptions, false);
}
void ProductionClick::ResolveStep() {
    OnFinishedStep(true);
}

// In no graph: completes on the tap on the first cave's worker itself.
PumpClick::PumpClick(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void PumpClick::SetPreState() {}
// Arms the tap and the pointer separately. The tap on the cave's worker completes the step even
// before the pointer has appeared, since it does not wait for the dialogs to close.
void PumpClick::StartStep() {
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    StandardPumpHandler* cave = chain && chain->pumpHandler ? chain->pumpHandler->GetCave(0) : nullptr;
    // With no first cave there is nothing to tap or point at, so neither subscription is made.
    if (!cave) return;
    auto ends = GuidedStep::EndSignal(*this, true, false, true);
    cave->workerClickSubject.AsObservable()
        .TakeUntil(ends)
        .First()
        .Subscribe([this](const ButtonType&) { CheckAndTriggerStep(); })
        .AddTo(subscriptions);
    // Waits for the first report that no dialog is open and then starts the delay; later changes
    // do not start it again.
    GuidedStep::OnFirstMatch<bool>(
        subscriptions, OpenDialogs::AnyOpen().ChangeAsObservable(true),
        GuidedStep::EndSignal(*this, true, false, true), [](const bool& open) { return !open; },
        [this](const bool&) { CheckIfModalsAreClosed(); });
}
// Goes straight to ResolveStep, which takes down this step's own pointer and ring.
void PumpClick::CheckAndTriggerStep() {
    ResolveStep();
}
void PumpClick::CheckIfModalsAreClosed() {
    // A second after the dialogs closed, when they are still closed.
    engine::rx::Timer(1.0)
        .TakeUntil(GuidedStep::CancelSignal(*this))
        .Subscribe([this](const int64_t&) {
            // Asks again after the delay. If a dialog opened during that second, the pointer waits
            // until it closes, without a second delay.
            GuidedStep::OnFirstMatch<bool>(
                subscriptions, OpenDialogs::AnyOpen().ChangeAsObservable(true),
                GuidedStep::CancelSignal(*this), [](const bool& open) { return !open; },
                [this](const bool& open) { ContinueStep(open); });
        })
        .AddTo(subscriptions);
}
// Finds the cave again, because time has passed since StartStep and the chain is not held in
// between.
void PumpClick::ContinueStep(bool isOpen) {
    // The delay and the wait after it end only on the cancel signal, so a tap in the meantime can
    // resolve the step first. Without the CheckWasExecuted test the pointer could appear after
    // ResolveStep had hidden it.
    if (isOpen || CheckWasExecuted()) return;
    StandardProductionChain* chain = GuidedStep::Chain(pcId);
    StandardPumpHandler* cave = chain && chain->pumpHandler ? chain->pumpHandler->GetCave(0) : nullptr;
    engine::GameObject* worker = cave ? WorkerButtonOf(cave) : nullptr;
    if (!worker) return;
    // The position is read once, when the pointer is shown.
    const engine::Vector3 at = worker->transform().Position();
    OnboardingPointers::Show(at.x, at.y, at.z, GetName(), 0);
    if (Guidance* guidance = Guidance::Current()) guidance->FocusRingAt(worker);
}
void PumpClick::ResolveStep() {
    // The name and index must match those given to Show in ContinueStep. The call is also made
    // when the tap came before the pointer was shown.
    OnboardingPointers::Hide(GetName(), 0);
    if (Guidance* guidance = Guidance::Current()) guidance->FocusRingOut();
    OnFinishedStep(true);
}

}  // namespace game
