/*
 * Shared helpers for guided tutorial steps: looking up the chain and its flags, turning a step's
 * subjects into one-time signals, and finishing a step in order. EndSignal merges the chosen
 * signals, and TearDownOnEnd hangs a step's cleanup on them. CheckAndTriggerStep publishes the
 * main condition, has the hand and, if asked, the ring moved out, and then resolves the step. The
 * subscriptions go into the caller's bag, which together with the step must outlive them.
 */
#include "engine/RxTime.h"
#include "onboarding/guidance/GuidedStep.h"

#include <vector>

#include "chain/StandardProductionChain.h"
#include "core/state/GameState.h"
#include "onboarding/guidance/Guidance.h"
#include "onboarding/guidance/OneShotSignal.h"
#include "onboarding/steps/GenericOnBoardingStep.h"
#include "onboarding/steps/WorldOnboarding.h"
#include "ui/hud/ScrollingHandler.h"
#include "world/scene/WorldControl.h"
#include "world/worlds/GenericWorld.h"
#include "world/worlds/WorldHandler.h"

namespace game {

namespace {

// True on the subject's first value or on its completion.
engine::rx::Observable<bool> FirstValueOrEnd(engine::rx::Observable<bool> source) {
    // Each subscription gets its own flag, shared by the value and completion handlers.
    return engine::rx::Observable<bool>([source](engine::rx::Observer<bool> down) {
        auto fired = std::make_shared<bool>(false);
        auto fire = [fired, down] {
            if (*fired) return;
            *fired = true;
            // The flag is already set here, so a value sent in reaction to this one is not passed
            // on.
            down.Next(true);
            down.Completed();
        };
        return source.Subscribe([fire](const bool&) { fire(); }, fire);
    });
}

}  // namespace

// Null when there is no game state or worlds handler, and also when the chain is of another type,
// through the cast.
StandardProductionChain* GuidedStep::Chain(const PcId& pcId) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    return dynamic_cast<StandardProductionChain*>(state->worldsHandler->GetPc(pcId));
}

WorldOnboarding* GuidedStep::WorldFlags(const PcId& pcId) {
    GameState* state = GameState::InstanceIfExists();
    if (!state || !state->worldsHandler) return nullptr;
    return state->worldsHandler->GetWorld(pcId).worldOnboarding.get();
}

engine::rx::Observable<bool> GuidedStep::CancelSignal(const GenericOnBoardingStep& step) {
    return step.CancelSignal().First();
}

engine::rx::Observable<bool> GuidedStep::MainConditionSignal(GenericOnBoardingStep& step) {
    return FirstValueOrEnd(step.onMainConditionFulfilled.AsObservable());
}

engine::rx::Observable<bool> GuidedStep::FinishSignal(GenericOnBoardingStep& step) {
    return FirstValueOrEnd(step.onFinishStep.AsObservable());
}

// Delivers once even if several of the chosen signals fire: a cancel followed by a finish gives
// one value. With nothing chosen it never fires.
engine::rx::Observable<bool> GuidedStep::EndSignal(GenericOnBoardingStep& step, bool cancel, bool mainCondition,
                                                   bool finish) {
    std::vector<engine::rx::Observable<bool>> signals;
    if (cancel) signals.push_back(CancelSignal(step));
    if (mainCondition) signals.push_back(MainConditionSignal(step));
    if (finish) signals.push_back(FinishSignal(step));
    if (signals.empty()) return engine::rx::Observable<bool>::Never();
    return engine::rx::Observable<bool>::Merge(std::move(signals)).First();
}

// Returns true if it has resolved the step, so the caller can leave out the guidance. Missing
// flags count as not completed, and the step stays open.
bool GuidedStep::ResolveIfLaterChain(GenericOnBoardingStep& step) {
    WorldOnboarding* flags = WorldFlags(step.pcId);
    if (!flags || !flags->firstPcOnboardingCompleted || !flags->firstPcOnboardingCompleted->Value()) return false;
    step.ResolveStep();
    return true;
}

engine::rx::Observable<bool> GuidedStep::ScrollToEntity(const PcId& pcId, ProductiveEntityModel::ProductiveType type,
                                                        int32_t index) {
    StandardProductionChain* chain = Chain(pcId);
    WorldControl* control = chain ? chain->GetWorldControl() : nullptr;
    ScrollingHandler* scrolling = ScrollingHandler::InstanceIfExists();
    // With nothing to scroll, a caller waiting for the scroll still goes on.
    if (!control || !scrolling) return engine::rx::Observable<bool>::Return(true);
    return scrolling->BetterScrollToPosition(control->GetPositionForCamera(type, index));
}

void GuidedStep::TearDownOnEnd(GenericOnBoardingStep& step, engine::rx::Subscriptions& owner,
                               std::function<void()> teardown) {
    EndSignal(step, true, true, true).Subscribe([teardown](const bool&) { teardown(); }).AddTo(owner);
}

void GuidedStep::CheckAndTriggerStep(GenericOnBoardingStep& step, engine::rx::Subscriptions& owner, bool ringOut) {
    // The completed subject marks a step that was triggered before, so a second call changes
    // nothing.
    if (step.onMainConditionFulfilled.IsCompleted()) return;
    // Set before the signal, so that whoever reacts to the main condition already finds the step
    // executed.
    step.wasExecuted->SetValue(true);
    step.onMainConditionFulfilled.OnNext(true);
    step.onMainConditionFulfilled.OnCompleted();

    GenericOnBoardingStep* s = &step;
    // Shared by the cancel path and the animation path: whichever comes first resolves the step,
    // and the other finds the flag set.
    auto resolved = std::make_shared<bool>(false);
    auto resolve = [s, resolved] {
        if (*resolved) return;
        *resolved = true;
        s->ResolveStep();
    };
    // Hiding the chain while the hand moves out must not leave the step executed without its effect.
    CancelSignal(step).Subscribe([resolve](const bool&) { resolve(); }).AddTo(owner);
    // The cancel may have fired during the subscription above; the hand then needs no request.
    if (*resolved) return;

    Guidance* guidance = Guidance::Current();
    // Without a guidance the signal is already delivered, so the step resolves without waiting for
    // a hand.
    engine::rx::Observable<bool> hidden = guidance ? guidance->StopClick(true) : OneShotSignal::Delivered(false);
    engine::rx::Subscriptions* bag = &owner;
    hidden.First()
        .Subscribe([resolve, resolved, ringOut, bag](const bool&) {
            if (*resolved) return;
            Guidance* ring = ringOut ? Guidance::Current() : nullptr;
            // Guidance and ring are looked at only now, after the hand has left, because either
            // may have changed meanwhile.
            if (!ring || !ring->RingInFocus()) {
                resolve();
                return;
            }
            ring->FocusRingOut();
            // FocusRingOut gives back no signal, so the ring's fixed duration of 0.3 seconds is
            // waited out instead. A cancel in that time resolves the step at once.
            engine::rx::Timer(Guidance::RING_OUT_SECONDS).Subscribe([resolve](const int64_t&) { resolve(); }).AddTo(*bag);
        })
        .AddTo(owner);
}

}  // namespace game
