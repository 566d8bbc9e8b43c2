/*
 * Counts the steps of a chain's current show and raises the completion event when all registered
 * ones are fully executed. A show runs from BeginShow through root loading to EndRootLoading, and
 * CancelShow ends it; completion is held back while roots load. Steps register themselves at load
 * and report back through OnFinishedOnBoardingStep. The setters at the end pass reveal flags on to
 * the chain's world or to the game-wide flags, and log an error when these do not exist.
 * initialize has to run before steps report, since the completion check reads onboardingCompleted.
 */
#include "onboarding/steps/GenericPCOnboarding.h"

#include "core/state/GameState.h"
#include "engine/Log.h"
#include "onboarding/steps/GenericOnBoardingStep.h"
#include "onboarding/steps/GlobalOnboarding.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "services/events/EventHandler.h"
#include "services/events/OnboardingEvent.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

// The cancel subject exists from construction on, so CancelSignal and the step reports can
// dereference it before the first show.
GenericPCOnboarding::GenericPCOnboarding(const std::string& pcKey, const PcId& pcId)
    : ChainPart("onboarding"),
      pcId(pcId),
      baseKey(pcKey + ".OnBoardingManager"),
      onCancelSubscriptions(std::make_shared<engine::rx::BehaviorSubject<bool>>(false)) {}

GenericPCOnboarding::~GenericPCOnboarding() = default;

// With pcKey "P" the keys are "P.OnBoardingManager.onboardingCompleted" and
// "P.OnBoardingManager.onboardingBegin", but "P.OnBoardingManagerwithBottleneckIndication".
engine::Task<void> GenericPCOnboarding::initialize() {
    onboardingCompleted = std::make_unique<BoolFromSavegame>(baseKey + ".onboardingCompleted", false, false);
    onboardingBegin = std::make_unique<BoolFromSavegame>(baseKey + ".onboardingBegin", true, false);
    // Saved without the dot since the first release; savegames hold it so.
    withBottleneckIndication =
        std::make_unique<BoolFromSavegame>(baseKey + "withBottleneckIndication", false, false);
    return engine::Task<void>::CompletedTask();
}

engine::rx::Observable<bool> GenericPCOnboarding::CancelSignal() const {
    return onCancelSubscriptions->AsObservable().Where([](const bool& cancelled) { return cancelled; });
}

void GenericPCOnboarding::BeginShow() {
    ++currentShow;
    // A new subject rather than a reset one: steps of the previous show share the old subject and
    // must go on reading true from it.
    onCancelSubscriptions = std::make_shared<engine::rx::BehaviorSubject<bool>>(false);
    completedSteps = 0;
    numberOfOnboardingSteps = 0;
    rootsLoading = true;
}

void GenericPCOnboarding::EndRootLoading() {
    rootsLoading = false;
    // Steps that finished while roots were loading were counted but could not complete the
    // onboarding. If they were the last ones, no further report comes, so the check is made here.
    CheckCompletion();
}

// Clears rootsLoading without checking for completion, so ending a show does not itself complete
// the onboarding.
void GenericPCOnboarding::CancelShow() {
    rootsLoading = false;
    onCancelSubscriptions->OnNext(true);
}

// Only the count matters; the step pointer is not kept.
void GenericPCOnboarding::RegisterOnboardingStep(GenericOnBoardingStep*) {
    ++numberOfOnboardingSteps;
}

void GenericPCOnboarding::OnFinishedOnBoardingStep(GenericOnBoardingStep* step) {
    // A step of an ended show must not complete the graph that replaced it.
    if (!step || step->GetShow() != currentShow || onCancelSubscriptions->Value()) return;
    if (step->CheckWasFullyExecuted()) ++completedSteps;
    CheckCompletion();
}

void GenericPCOnboarding::CheckCompletion() {
    // Held back while roots are still to load: the first roots may all be done before the rest is
    // even counted.
    if (rootsLoading || numberOfOnboardingSteps == 0 || completedSteps != numberOfOnboardingSteps) return;
    // The saved flag keeps the event from being raised again when a later show counts its steps to
    // the end once more. With 5 steps registered, the fourth report returns above and the fifth
    // gets here.
    if (!onboardingCompleted->Value()) OnCompleteOnboarding();
}

void GenericPCOnboarding::OnCompleteOnboarding() {
    // Set before the event, so a listener already finds the onboarding completed.
    onboardingCompleted->SetValue(true);
    RaiseEvent(static_cast<int32_t>(GameEvent::EventType::CompleteOnboarding));
}

void GenericPCOnboarding::RaiseEvent(int32_t eventType) {
    EventHandler::Instance()->OnEvent(
        OnboardingEvent(static_cast<GameEvent::EventType>(eventType), "", pcId));
}

namespace {

// Null when there is no worlds handler yet or the world carries no onboarding flags; ForWorld
// handles both alike.
WorldOnboarding* WorldFlags(const PcId& pcId) {
    GameState* state = GameState::Instance();
    if (!state->worldsHandler) return nullptr;
    return state->worldsHandler->GetWorld(pcId).worldOnboarding.get();
}

// Runs set on the world's flags if they exist; otherwise the value is dropped and name appears in
// the log.
template <class Set>
void ForWorld(const PcId& pcId, const char* name, Set set) {
    if (WorldOnboarding* flags = WorldFlags(pcId)) {
        set(*flags);
    } else {
        engine::Log::Error(std::string("Onboarding: no world flags for ") + name);
    }
}

template <class Set>
void ForGame(const char* name, Set set) {
    GlobalOnboarding* flags = GameState::Instance()->globalOnboarding.get();
    // The setters dereference the flag pointers unchecked. OnLoaded binds withShopButton first and
    // the others in the same call, so this one pointer tells whether it has run.
    if (flags && flags->withShopButton) {
        set(*flags);
    } else {
        engine::Log::Error(std::string("Onboarding: no game-wide flags for ") + name);
    }
}

}  // namespace

// This setter and the four after it act on the world selected by pcId, so other worlds keep their
// own values.
void GenericPCOnboarding::SetShowSupercash(bool v) {
    ForWorld(pcId, "showSupercash", [v](WorldOnboarding& f) { f.SetShowSupercash(v); });
}
void GenericPCOnboarding::SetShowSupercashAddButton(bool v) {
    ForWorld(pcId, "showSupercashAddButton", [v](WorldOnboarding& f) { f.SetShowSupercashAddButton(v); });
}
void GenericPCOnboarding::SetShowCashAddButton(bool v) {
    ForWorld(pcId, "showCashAddButton", [v](WorldOnboarding& f) { f.SetShowCashAddButton(v); });
}
void GenericPCOnboarding::SetShowIdleCashAddButton(bool v) {
    ForWorld(pcId, "showIdleCashAddButton", [v](WorldOnboarding& f) { f.SetShowIdleCashAddButton(v); });
}
void GenericPCOnboarding::SetShowIdleCash(bool v) {
    ForWorld(pcId, "showIdleCash", [v](WorldOnboarding& f) { f.SetShowIdleCash(v); });
}
// From here on the flags belong to the whole game: a value set through one chain's onboarding
// holds for the other chains too.
void GenericPCOnboarding::SetWithShopButton(bool v) {
    ForGame("withShopButton", [v](GlobalOnboarding& f) { f.SetWithShopButton(v); });
}
void GenericPCOnboarding::SetWithInventoryButton(bool v) {
    ForGame("withInventoryButton", [v](GlobalOnboarding& f) { f.SetWithInventoryButton(v); });
}
void GenericPCOnboarding::SetWithWorldButton(bool v) {
    ForGame("withWorldButton", [v](GlobalOnboarding& f) { f.SetWithWorldButton(v); });
}

}  // namespace game
