/*
 * Each step here waits for a sign of progress, switches on the matching flags of the chain's
 * onboarding and reports itself finished. The signs are idle income, floor count, a build mode or
 * the chip count, and they arrive with their current value first, so a condition that is already
 * met resolves the step during its start. The four status-button steps wait for nothing and set no
 * flag. The boost step is the longest: either of two routes fulfils its main condition, and it
 * then still waits for an available ad. Subscriptions belong to the step objects, whose callbacks
 * capture this.
 */
#include "chain/BuildTypes.h"
#include "onboarding/steps/ButtonRevealSteps.h"

#include <utility>

#include "ads/AdManager.h"
#include "chain/BottleneckHandler.h"
#include "chain/GenericPCMetrics.h"
#include "chain/PCStatistics.h"
#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "economy/wallets/ChipsCounter.h"
#include "engine/RxTime.h"
#include "entities/beach/BeachManager.h"
#include "entities/views/QuencholaBeachControl.h"
#include "entities/farm/FloorManager.h"
#include "entities/farm/StandardFarmHandler.h"
#include "entities/pump/CaveManager.h"
#include "entities/pump/StandardPumpHandler.h"
#include "onboarding/steps/RevealStepAccess.h"
#include "onboarding/steps/StandardPCOnboarding.h"

namespace game {

namespace {

using Mode = BuildTypes::BuildMode;

StandardPCOnboarding* OnboardingOf(const GenericOnBoardingStep& step) {
    // The step's own onboarding is preferred; if it is missing or of another type, the chain's
    // onboarding is looked up instead. The result can still be null, in which case the callers
    // skip the flags but finish the step.
    if (auto* onboarding = dynamic_cast<StandardPCOnboarding*>(step.GetOnboarding())) return onboarding;
    return RevealStepAccess::Onboarding(step.pcId);
}

// The chain's idle income, current value first; never for a chain without metrics.
engine::rx::Observable<GigaNumber> IdleIncome(const PcId& pcId) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    // Never neither emits nor completes, so callers can chain their filters without a null test.
    // The step simply stays waiting.
    if (!chain || !chain->metrics) return engine::rx::Observable<GigaNumber>::Never();
    return chain->metrics->idleIncome.ChangeAsObservable(true);
}

// The chain's farm-floor count (built floors and the one offered next), current value first.
engine::rx::Observable<int32_t> FloorCount(const PcId& pcId) {
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    // The offered floor is part of the count, so a count of 3 means two built floors and a third
    // on offer. The thresholds in the steps below have to be read that way.
    if (!chain || !chain->farmHandler) return engine::rx::Observable<int32_t>::Never();
    return chain->farmHandler->numberOfInitializedFloors.ChangeAsObservable(true);
}

// The build mode of an entity, current value first; never while it does not exist.
engine::rx::Observable<Mode> BuildModeOf(const ProductiveEntityControl* entity) {
    // A null entity is an expected argument: callers pass it when the chain or its handler is
    // missing, and the watch then stays silent.
    if (!entity || !entity->entityModel) return engine::rx::Observable<Mode>::Never();
    return entity->GetBuildModeEnumType().ChangeAsObservable(true);
}

// A lambda rather than a function: a function handed on as a callable binds a reference to it,
// which the undefined-behaviour checks of 32-bit ARM builds take for misaligned (Thumb code sits at
// odd addresses).
const auto Positive = [](const GigaNumber& value) { return value > GigaNumber(); };

}  // namespace

// --- bottleneck pointer ---

ShowBottleneckIndication::ShowBottleneckIndication(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowBottleneckIndication::SetPreState() {}
void ShowBottleneckIndication::StartStep() {
    // Zero income is filtered out before First, so it does not use up the single value the watch
    // takes. Income that is already positive resolves the step right here.
    IdleIncome(pcId)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where(Positive)
        .First()
        .Subscribe([this](const GigaNumber&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowBottleneckIndication::ResolveStep() {
    // The flag is set before the handler is called, so the onboarding is already up to date when
    // the pointer is managed. A missing chain, metrics, statistics or handler skips only the
    // pointer; the flag and the finish do not depend on them.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithBottleneckIndication(true);
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    PCStatistics* statistics = chain && chain->metrics ? chain->metrics->pcStatistics.get() : nullptr;
    if (BottleneckHandler* handler = statistics ? statistics->GetBottleneckHandler() : nullptr) {
        handler->ManageBottleneckPointer();
    }
    OnFinishedStep(true);
}

// --- slot machine ---

ShowSlotMachine::ShowSlotMachine(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowSlotMachine::SetPreState() {}
void ShowSlotMachine::StartStep() {
    ChipsCounter* chips = GameState::Instance() ? GameState::Instance()->ChipsCounter.get() : nullptr;
    if (!chips) return;
    // The chips are a wallet of the whole game, not of this chain, so a player who already owns
    // some gets the machine as soon as the step starts.
    chips->ChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const int64_t& count) { return count > 0; })
        .First()
        .Subscribe([this](const int64_t& count) { CheckStateCondition(count); })
        .AddTo(subscriptions);
}
void ShowSlotMachine::CheckStateCondition(int64_t) {
    // The count needs no second look, because the filter in StartStep lets only positive values
    // through.
    ResolveStep();
}
void ShowSlotMachine::ResolveStep() {
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithSlotMachine(true);
    // The beach view shows the machine only while the slot-machine switch is on.
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    BeachControl* view = chain && chain->beachHandler ? chain->beachHandler->GetBeachControl() : nullptr;
    // The cast gives null for a missing view and for any other kind of beach view. The switch is
    // then left alone, and the step still finishes.
    if (auto* beach = dynamic_cast<QuencholaBeachControl*>(view)) beach->SetSlotMachineActive(true);
    OnFinishedStep(true);
}

// --- status-button placeholders ---

ShowFarmStatusButton::ShowFarmStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowFarmStatusButton::SetPreState() {}
void ShowFarmStatusButton::StartStep() {
    // No condition is watched and no flag is set: the step has finished by the time StartStep
    // returns.
    ResolveStep();
}
void ShowFarmStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowPumpStatusButton::ShowPumpStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowPumpStatusButton::SetPreState() {}
void ShowPumpStatusButton::StartStep() {
    ResolveStep();
}
void ShowPumpStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

// Like their two siblings these finish when started: a placeholder that never finished would keep
// the chain's onboarding from ever completing.
ShowTransportStatusButton::ShowTransportStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowTransportStatusButton::SetPreState() {}
void ShowTransportStatusButton::StartStep() {
    ResolveStep();
}
void ShowTransportStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

ShowProductionStatusButton::ShowProductionStatusButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowProductionStatusButton::SetPreState() {}
void ShowProductionStatusButton::StartStep() {
    ResolveStep();
}
void ShowProductionStatusButton::ResolveStep() {
    OnFinishedStep(true);
}

// --- statistics button ---

ShowStatisticsButton::ShowStatisticsButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowStatisticsButton::SetPreState() {}
void ShowStatisticsButton::StartStep() {
    // Not ended by the hide: the button comes with the first idle income even when the chain was
    // left meanwhile (the watch ends with this step object, when the next show replaces the graph).
    IdleIncome(pcId)
        .Where(Positive)
        .First()
        .Subscribe([this](const GigaNumber&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowStatisticsButton::ResolveStep() {
    // The onboarding is looked up when the income arrives, not at the start, which matters because
    // this watch can outlast the moment the chain is left.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithStatisticsButton(true);
    OnFinishedStep(true);
}

// --- shop and inventory buttons ---

ShowShopAndInventoryButton::ShowShopAndInventoryButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowShopAndInventoryButton::SetPreState() {}
void ShowShopAndInventoryButton::StartStep() {
    // No test of the game-wide flags: every chain watches and sets them again.
    FloorCount(pcId)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const int32_t& count) { return count > 2; })
        .First()
        .Subscribe([this](const int32_t&) { CheckAndTriggerStep(); })
        .AddTo(subscriptions);
    // The floor watch may have resolved the step during its own subscription. Its finish signal
    // has then already gone out, before the second watch could listen for it, so the state is
    // tested here instead.
    if (CheckWasExecuted() || IsCancelled()) return;
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    // The second route to the same result: a built first cave is enough, even with only one or two
    // floors counted.
    BuildModeOf(chain && chain->pumpHandler ? chain->pumpHandler->GetCave(0) : nullptr)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const Mode& mode) { return mode == Mode::BuildupBasic; })
        .First()
        .Subscribe([this](const Mode&) { CheckAndTriggerStep(); })
        .AddTo(subscriptions);
}
void ShowShopAndInventoryButton::CheckAndTriggerStep() {
    ContinueStep();
}
void ShowShopAndInventoryButton::ContinueStep() {
    // The finish ends the other watch, so the step resolves once.
    if (CheckWasExecuted()) return;
    ResolveStep();
}
void ShowShopAndInventoryButton::ResolveStep() {
    // One condition opens five flags together: the two buttons and the three add buttons beside
    // the balances.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) {
        onboarding->SetWithShopButton(true);
        onboarding->SetWithInventoryButton(true);
        onboarding->SetShowCashAddButton(true);
        onboarding->SetShowSupercashAddButton(true);
        onboarding->SetShowIdleCashAddButton(true);
    }
    OnFinishedStep(true);
}

// --- boost button ---

ShowBoostButton::ShowBoostButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowBoostButton::SetPreState() {}
void ShowBoostButton::StartStep() {
    // With the first chain's onboarding completed, the button comes at once, without waiting for
    // floors, income or an ad.
    if (RevealStepAccess::FirstPcOnboardingCompleted(pcId)) {
        ResolveStep();
        return;
    }
    // First route: the third floor. A count above 2 only says that this floor exists or is on
    // offer, so CheckIfFarmExists goes on to watch whether it gets built.
    FloorCount(pcId)
        .TakeUntil(CancelSignal())
        .TakeUntil(onMainConditionFulfilled.AsObservable())
        .Where([](const int32_t& count) { return count > 2; })
        .First()
        .Subscribe([this](const int32_t& count) { CheckIfFarmExists(count); })
        .AddTo(subscriptions);
    // If the third floor is already built, the first route has run through ContinueStep by now.
    // Its signal came too early to end a watch created afterwards, so inProgress keeps the income
    // route from starting needlessly.
    if (inProgress || IsCancelled()) return;
    IdleIncome(pcId)
        .TakeUntil(CancelSignal())
        .TakeUntil(onMainConditionFulfilled.AsObservable())
        .Where(Positive)
        .First()
        .Subscribe([this](const GigaNumber& income) { Wait(income); })
        .AddTo(subscriptions);
}
void ShowBoostButton::CheckIfFarmExists(int32_t number) {
    if (number <= 2) return;
    StandardProductionChain* chain = RevealStepAccess::Chain(pcId);
    // Floors count from zero, so the third one has index 2 and is asked for only once the count is
    // at least 3. Its current build mode comes first, so a finished floor continues immediately.
    BuildModeOf(chain && chain->farmHandler ? chain->farmHandler->GetFarm(2) : nullptr)
        .TakeUntil(CancelSignal())
        .TakeUntil(onMainConditionFulfilled.AsObservable())
        .Where([](const Mode& mode) { return mode == Mode::BuildupBasic; })
        .First()
        .Subscribe([this](const Mode& mode) { CheckAndTriggerStep(mode); })
        .AddTo(subscriptions);
}
void ShowBoostButton::CheckAndTriggerStep(BuildTypes::BuildMode) {
    ContinueStep();
}
void ShowBoostButton::Wait(const GigaNumber& idleEarnings) {
    // The income watch has already filtered out zero; the test keeps a direct call from starting
    // the timer without income.
    if (!Positive(idleEarnings)) return;
    // Not cancelled by the hide nor by the main condition; it ends with this step object.
    engine::rx::Timer(IDLE_INCOME_WAIT_SECONDS)
        .Subscribe([this](const int64_t&) { ContinueStep(); })
        .AddTo(subscriptions);
}
void ShowBoostButton::ContinueStep() {
    // The signal goes out on every call and ends the floor, build and income watches, but not a
    // running timer. If the floor is built while the timer runs, the timer still calls this method
    // later; inProgress then stops it before a second ad watch is made.
    onMainConditionFulfilled.OnNext(true);
    if (inProgress) return;
    inProgress = true;
    AdManager* ads = GameState::Instance() ? GameState::Instance()->AdManager.get() : nullptr;
    if (!ads) return;
    // The main condition cannot serve as an end here, since it has just been signalled; only the
    // hide or the first available ad ends this watch.
    ads->AdAvailableChangeAsObservable(true)
        .TakeUntil(CancelSignal())
        .Where([](const bool& available) { return available; })
        .First()
        .Subscribe([this](const bool& available) { CheckIfAdIsAvailable(available); })
        .AddTo(subscriptions);
}
void ShowBoostButton::CheckIfAdIsAvailable(bool isAdAvailable) {
    // An ad that becomes available after the step has finished must not finish it again.
    if (isAdAvailable && !CheckWasExecuted()) ResolveStep();
}
void ShowBoostButton::ResolveStep() {
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithBoostButton(true);
    OnFinishedStep(true);
}

// --- world button ---

ShowWorldButton::ShowWorldButton(std::string key, PcId pcId, int32_t number)
    : GenericOnBoardingStep(std::move(key), std::move(pcId), number, STEP_NAME) {}

void ShowWorldButton::SetPreState() {}
void ShowWorldButton::StartStep() {
    // The shown chain is the step's own: steps start only while their chain is on screen.
    FloorCount(pcId)
        .TakeUntil(CancelSignal())
        .TakeUntil(onFinishStep.AsObservable())
        .Where([](const int32_t& count) { return count > 4; })
        .First()
        .Subscribe([this](const int32_t&) { ResolveStep(); })
        .AddTo(subscriptions);
}
void ShowWorldButton::ResolveStep() {
    // A missing onboarding costs only the flag; the finish is reported either way, so the step
    // does not stay open.
    if (StandardPCOnboarding* onboarding = OnboardingOf(*this)) onboarding->SetWithWorldButton(true);
    OnFinishedStep(true);
}

}  // namespace game
